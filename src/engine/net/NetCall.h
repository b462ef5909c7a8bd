#pragma once

#include <cstdint>
#include <string_view>

#include "engine/net/Wire.h"

namespace engine {

/// Whose commands the host runs on an object.
enum class Sender { Owner, AnyPlayer };

/// One entry of a protocol: a call with its number, its arguments and their legal values.
template <FrameKind Kind, class... Args>
struct NetCall {
    std::uint32_t id;
    std::string_view name;
    /// Null accepts whatever decodes.
    bool (*accepts)(const Args&...) = nullptr;
    Sender sender = Sender::Owner;
};

/// A client asks the host to run something on the host's copy of an object.
template <class... Args>
using Command = NetCall<FrameKind::Command, Args...>;

/// The host runs something on every peer's copy of an object, its own too.
template <class... Args>
using RemoteCall = NetCall<FrameKind::RemoteCall, Args...>;

}  // namespace engine
