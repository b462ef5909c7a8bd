/*
 * Loads one sprite sheet per hero skin from the registered resources into a shared array, from
 * which `EyeOf` picks the eyes.
 */
#include "progress/HeroSkinSpriteResources.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace brimblet {

std::string HeroSkinSpriteResources::SheetPath(int skin) {
    return fmt::format("HeroSkinSprite/heroSkin[{}]", skin);
}

SpritePtr HeroSkinSpriteResources::EyeOf(int skin) {
    constexpr int kEyelessSkin = 23;
    // `at` throws for a skin outside the array, negative ones included. Before `Init` every sheet
    // is empty, so the result is null.
    const Sheet& sheet = sourceSpriteArray.at(skin);
    return skin == kEyelessSkin || sheet.size() < 2 ? nullptr : sheet[1];
}

void HeroSkinSpriteResources::Init() {
    for (int skin = 0; skin < HERO_SKIN_COUNT; ++skin) {
        if (const auto sheet = Resources<Sheet>::Find(SheetPath(skin))) {
            sourceSpriteArray[skin] = *sheet;
        } else {
            Log::Error("There is no sprite sheet {}", SheetPath(skin));
        }
    }
}

}  // namespace brimblet
