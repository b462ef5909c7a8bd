#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// Names a networked object on every peer. A host never gives the same one out twice.
enum class NetId : std::uint32_t { None = 0 };

/// What a frame holds. The game numbers its own messages from 1000 up.
enum class FrameKind : std::int16_t {
    RemoteCall = 2,
    Command = 5,
    Update = 8,
    Scene = 20,
    Ready = 21,
    Spawn = 22,
    Remove = 23,
    Pose = 24,
};

enum class Channel : std::uint8_t { Reliable, Unreliable };

/// Sizes, and the steps of the packed integer: its first byte is the value or says how much follows.
namespace wire {

inline constexpr std::size_t kHeaderSize = 4;
inline constexpr std::size_t kMaxBodySize = 65535;
inline constexpr std::size_t kMaxTextSize = 32767;
inline constexpr std::size_t kMaxArraySize = 65535;

inline constexpr std::uint32_t kMaxInOneByte = 240;
inline constexpr std::uint32_t kMaxInTwoBytes = 2287;
inline constexpr std::uint32_t kMaxInThreeBytes = 67823;
inline constexpr std::uint32_t kMaxInFourBytes = 16777215;
inline constexpr std::uint32_t kOneFollows = 241;
inline constexpr std::uint32_t kTwoFollow = 249;
inline constexpr std::uint32_t kThreeFollow = 250;
inline constexpr std::uint32_t kFourFollow = 251;

}  // namespace wire
}  // namespace engine
