/*
 * Changes the look by copying a style's materials over the live set, so whatever draws with the
 * live ones follows without being given new ones. LoadStyleMaterial has to fill the dictionary
 * before the first StyleChange, whose lookup throws if the set is absent. The change then passes
 * to the backdrop, the anti-gravity fields and the ink.
 */
#include "hero/style/ColorStyleSwitcher.h"

#include <fmt/core.h>

#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/platform/Input.h"
#include "hero/camera/CameraRenderImage.h"
#include "hero/style/StyleBackgroundObject.h"
#include "objects/movers/AntiGravityField.h"
#include "progress/Archive.h"
#include "utility/QyvRay3D.h"

namespace brimblet {
namespace {

constexpr int kFirstExtraSet = 6;
constexpr std::size_t kAntiGravity = 0;
static_assert(ColorStyleSwitcher::kElements[kAntiGravity] == "antiGravity");

}  // namespace

std::string ColorStyleSwitcher::MaterialPath(int set, std::string_view element) {
    return fmt::format("material/baseStyle[{}]/{}", set, element);
}

void ColorStyleSwitcher::LoadStyleMaterial() {
    // Starting at the number of sets already loaded is what makes a later call do nothing.
    for (int set = static_cast<int>(matDictionary.size()); set < kSetCount; ++set) {
        MaterialSet materials;
        for (std::size_t i = 0; i < kElements.size(); ++i) {
            materials[i] = Resources<Material>::Load(MaterialPath(set, kElements[i]));
        }
        matDictionary.push_back(std::move(materials));
    }
}

void ColorStyleSwitcher::StyleChange(int index, bool changeArchive) {
    const int set = index + 1;
    const MaterialSet& style = matDictionary.at(static_cast<std::size_t>(set));
    for (std::size_t i = 0; i < style.size(); ++i)
        QyvRay3D::CopyMaterial(*matDictionary[kLiveSet][i], *style[i]);
    if (StyleBackgroundObject::singleton) StyleBackgroundObject::singleton->Show(set);
    AntiGravityField::StyleChange.Emit(style[kAntiGravity]);
    // Has to come after the copy, which overwrites the ink's width.
    if (CameraRenderImage::Ins) CameraRenderImage::Ins->RelinkTexture();
    // Without saving, the archive still holds the player's style, and RandomExtraStyleReset can
    // return to it.
    if (changeArchive) Archive::SetArtStyle(index);
}

void ColorStyleSwitcher::SwitchToRandomExtraStyle() {
    // Draws a set from 6 to 13, again if it repeats the last. StyleChange adds one to its index,
    // so set 9 is passed as style 8.
    int set = Random::Int(kFirstExtraSet, kSetCount);
    while (set == lastRandom) set = Random::Int(kFirstExtraSet, kSetCount);
    StyleChange(set - 1, false);
    lastRandom = set;
}

void ColorStyleSwitcher::RandomExtraStyleReset() {
    StyleChange(Archive::ArtStyle(), false);
    lastRandom = -1;
}

void ColorStyleSwitcher::OnStart() {
    StyleChange(Archive::ArtStyle(), true);
}

void ColorStyleSwitcher::OnFrame() {
    if (Input::KeyWentDown(Key::I)) StyleChange((Archive::ArtStyle() + 1) % Archive::kArtStyleCount, true);
}

}  // namespace brimblet
