#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// Says what an object is to whatever touches it. The game names its tags.
struct Tag {
    std::string_view name = "Untagged";

    constexpr bool operator==(const Tag&) const = default;
};

/// One of 32 groups that decide what collides, what a ray sees and what a camera draws.
enum class Layer : std::uint8_t { Default = 0 };

inline constexpr int kLayerCount = 32;

using LayerMask = std::uint32_t;

inline constexpr LayerMask kAllLayers = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return ((LayerMask{1} << static_cast<int>(layers)) | ...);
}

}  // namespace engine
