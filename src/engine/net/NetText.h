#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/net/Wire.h"

namespace engine {

/// Well formed, and without a null character.
bool IsUtf8(std::string_view text);

/// Without a byte-order mark or a terminator; empty if `text` is not UTF-8.
Bytes ToUtf16Le(std::string_view text);
/// Empty unless all of `bytes` is well-formed text.
std::optional<std::string> FromUtf16Le(ByteView bytes);

/// The first `length` characters of `text` that are well formed and neither break a line nor are controls.
std::string OneShortLine(std::string_view text, int length);

}  // namespace engine
