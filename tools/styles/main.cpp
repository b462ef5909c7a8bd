// Photographs a small staged scene in every art style, for the lists that offer them. Build the target
// "style-pictures" after changing a style or the look of the tower.
#include <fmt/core.h>
#include <glm/common.hpp>

#include "app/Application.h"
#include "content/objects/CoinTemplates.h"
#include "content/objects/MonsterTemplates.h"
#include "content/tower/TowerPieces.h"
#include "drive/Controls.h"
#include "engine/platform/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "hero/camera/CameraRenderImage.h"
#include "hero/level/LevelRoot.h"
#include "hero/style/ColorStyleSwitcher.h"
#include "levels/builders/SceneBuilderRandomMode.h"
#include "progress/Archive.h"
#include "utility/SceneNames.h"

namespace {

using namespace brimblet;

constexpr Vec2 kHeroAt{0.0f, 12.0f};
constexpr int kFramesToSettle = 60;

// Tile cuts this many pixels from the middle, so the view must be at least as large both ways.
constexpr int kSide = 400;
constexpr float kCornerRadius = 44.0f;

/// The square at the middle of the view, with its corners rounded off.
Pixels Tile(const Pixels& view) {
    constexpr int kChannels = 4;
    Pixels tile{kSide, kSide, {}};
    const int left = (view.width - kSide) / 2;
    const int top = (view.height - kSide) / 2;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Measures from the pixel's centre to the tile's middle; `abs` folds the four corners
            // into one.
            const Vec2 fromCentre = glm::abs(Vec2(x, y) + 0.5f - kSide / 2.0f);
            // The corner's circle is centred 156 pixels out on both axes. Nearer the middle an
            // axis counts as 0, so straight edges stay whole: at most 43.5 of the 44 allowed.
            const float intoCorner = Magnitude(glm::max(fromCentre - (kSide / 2.0f - kCornerRadius), 0.0f));
            // Falls from 1 to 0 between 43.5 and 44.5 pixels, which smooths the curve. The
            // outermost corner pixel, at about 61.5, gets 0.
            const float cover = Clamp01(kCornerRadius - intoCorner + 0.5f);
            const int first = ((top + y) * view.width + left + x) * kChannels;
            for (int channel = first; channel < first + kChannels; ++channel) {
                // Colour and alpha shrink together, so a pixel outside the curve ends as four
                // zeros.
                tile.rgba.push_back(
                    static_cast<std::uint8_t>(static_cast<float>(view.rgba[channel]) * cover));
            }
        }
    }
    return tile;
}

// All positions are offsets from `centre`, so the whole scene moves with the point it is given.
void Stage(Vec2 centre) {
    const auto put = [centre](const Template& source, Vec2 at) -> SceneObject& {
        return Spawn(source, {{centre + at, 0.0f}});
    };
    for (const Rect block : {Rect{-3.0f, -1.5f, 2.5f, 1.0f}, Rect{-3.0f, -2.5f, 2.0f, 1.0f},
                             Rect{0.5f, -2.0f, 2.5f, 1.0f}, Rect{0.75f, 0.5f, 2.25f, 0.5f}}) {
        put(content::RigidBlockTemplate(), block.Center()).GetTransform().SetLocalScale({block.Size(), 1.0f});
    }
    put(content::MonsterTemplates()[0], {1.3f, -0.7f});
    put(content::MonsterTemplates()[2], {-1.25f, 1.35f});
    for (const Vec2 at : {Vec2{0.1f, 1.15f}, Vec2{0.7f, 1.5f}, Vec2{1.35f, 1.5f}})
        put(content::PlacedCoinTemplate(), at);
    drive::Place(centre + Vec2{-0.45f, 0.3f});
}

void TakePictures(const std::filesystem::path& folder, const std::filesystem::path& record) {
    // Has to happen before the application starts on this folder, so that preferences from an
    // earlier run do not carry over. A file that is not there is no error.
    std::filesystem::remove(record / "prefs.db");
    Application application({.dataDir = record, .seed = 1});
    application.Start();
    Archive::SetHasTutorial(true);
    World::LoadSceneNow(scenes::Game);
    // The builder is switched off before the level roots are destroyed and the frames below run,
    // leaving the scene clear for Stage.
    World::FindFirst<SceneBuilderRandomMode>()->SetEnabled(false);
    for (const LevelRoot* root : World::FindAll<LevelRoot>()) root->Object().Destroy();
    for (int frame = 0; frame < kFramesToSettle; ++frame) {
        // Repeated before every step, so that movement in one frame does not add up over all
        // sixty.
        drive::Place(kHeroAt);
        drive::Step(1);
    }
    // Reads the camera's position only after the settling frames, because the scene is built
    // around that point.
    Stage(CameraRenderImage::Ins->Object().Position());

    // Stops game time once the scene is staged, so every style is photographed at the same moment.
    Clock::SetTimeScale(0.0f);
    for (int style = 0; style < Archive::kArtStyleCount; ++style) {
        ColorStyleSwitcher::Ins->StyleChange(style, false);
        // Runs a frame between the change of style and the screenshot.
        drive::Step(1);
        const TexturePtr view = CameraRenderImage::Ins->GetScreenShoot(Screen::Width(), Screen::Height());
        // The file is named after the style's index in two digits, so style 3 becomes "03.png".
        Tile(view->GetPixels()).SavePng(folder / fmt::format("{:02}.png", style));
    }
}

}  // namespace

// The try block spans the whole function, so a wrong argument count and a failure while taking
// pictures both print their message and return 1.
int main(int argc, char** argv) try {
    if (argc != 3) throw std::runtime_error("usage: brimblet-styles PICTURE_FOLDER SCRATCH_FOLDER");
    TakePictures(argv[1], argv[2]);
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
}
