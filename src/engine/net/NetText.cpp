/*
 * Checks text and converts it between UTF-8 and little-endian UTF-16 bytes, with GLib doing the
 * decoding. Both conversions pass through 16-bit units that are split or joined by shifts, so the
 * processor's byte order does not matter. They refuse bad input whole, whereas OneShortLine drops
 * the bad parts and keeps the rest.
 */
#include "engine/net/NetText.h"

#include <memory>

#include <glib.h>

namespace engine {
namespace {

// GLib allocates its results, so they must go back through g_free, not delete[].
template <class T>
using Owned = std::unique_ptr<T[], decltype(&g_free)>;

bool BelongsInALine(gunichar character) {
    const GUnicodeType type = g_unichar_type(character);
    return type != G_UNICODE_CONTROL && type != G_UNICODE_LINE_SEPARATOR &&
           type != G_UNICODE_PARAGRAPH_SEPARATOR;
}

}  // namespace

bool IsUtf8(std::string_view text) {
    return text.empty() || g_utf8_validate_len(text.data(), text.size(), nullptr) != 0;
}

Bytes ToUtf16Le(std::string_view text) {
    // GLib would stop at a null character and return the part before it; the check makes this all
    // or nothing.
    if (text.empty() || !IsUtf8(text)) return {};
    glong count = 0;
    const Owned<gunichar2> units(g_utf8_to_utf16(text.data(), std::ssize(text), nullptr, &count, nullptr),
                                 g_free);
    Bytes bytes;
    for (const gunichar2 unit : std::span(units.get(), static_cast<std::size_t>(count))) {
        bytes.push_back(static_cast<std::uint8_t>(unit));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return bytes;
}

std::optional<std::string> FromUtf16Le(ByteView bytes) {
    if (bytes.size() % 2 != 0) return std::nullopt;
    if (bytes.empty()) return std::string();
    std::vector<gunichar2> units;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        units.push_back(static_cast<gunichar2>(bytes[i] | bytes[i + 1] << 8));
    }
    glong read = 0;
    const Owned<gchar> text(g_utf16_to_utf8(units.data(), std::ssize(units), &read, nullptr, nullptr),
                            g_free);
    // Half a surrogate pair at the end, or a null unit, ends the conversion without an error:
    // 0x0041 0xD83D reads 1 of 2 units and is refused.
    if (!text || read != std::ssize(units)) return std::nullopt;
    return std::string(text.get());
}

std::string OneShortLine(std::string_view text, int length) {
    std::string line;
    while (length > 0 && !text.empty()) {
        const gunichar character = g_utf8_get_char_validated(text.data(), std::ssize(text));
        const bool wellFormed = g_unichar_validate(character) != 0;
        const auto size = static_cast<std::size_t>(wellFormed ? g_unichar_to_utf8(character, nullptr) : 1);
        // Dropped characters do not use up the length: "a\nb" with length 2 gives "ab".
        if (wellFormed && BelongsInALine(character)) {
            line += text.substr(0, size);
            --length;
        }
        text.remove_prefix(size);
    }
    return line;
}

}  // namespace engine
