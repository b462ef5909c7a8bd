#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "progress/Archive.h"

namespace brimblet {

/// The sprite sheets of the hero skins, for the panels that show a face.
struct HeroSkinSpriteResources {
    static constexpr int HERO_SKIN_COUNT = Archive::kHeroSkinCount;

    /// A skin's body, then its eyes if it has any. The content registers each as a `Resources<Sheet>`.
    using Sheet = std::vector<SpritePtr>;

    /// By skin; filled by `Init`.
    static inline std::array<Sheet, HERO_SKIN_COUNT> sourceSpriteArray;

    /// The eyes of a skin's portrait; null where it has none.
    static SpritePtr EyeOf(int skin);

    static std::string SheetPath(int skin);
    /// A sheet that is not registered is logged and left empty.
    static void Init();
};

}  // namespace brimblet
