// Photographs one spot of the tower in every art style, for the lists that offer them. Build the target
// "style-pictures" after changing a style or the look of the tower.
#include <fmt/core.h>
#include <glm/common.hpp>

#include "app/Application.h"
#include "drive/Controls.h"
#include "engine/platform/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "hero/BigBridge.h"
#include "hero/camera/CameraRenderImage.h"
#include "hero/style/ColorStyleSwitcher.h"
#include "progress/Archive.h"
#include "utility/SceneNames.h"

namespace {

using namespace brimblet;

#define ENV(n, d) (std::getenv(n) ? std::atoi(std::getenv(n)) : d)
const int kSeed = ENV("S", 1);
constexpr int kLevel = 40;
const Vec2 kHeroAt{0.0f, static_cast<float>(ENV("Y", 12))};
constexpr int kFramesToSettle = 60;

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
            const Vec2 fromCentre = glm::abs(Vec2(x, y) + 0.5f - kSide / 2.0f);
            const float intoCorner = Magnitude(glm::max(fromCentre - (kSide / 2.0f - kCornerRadius), 0.0f));
            const float cover = Clamp01(kCornerRadius - intoCorner + 0.5f);
            const int first = ((top + y) * view.width + left + x) * kChannels;
            for (int channel = first; channel < first + kChannels; ++channel) {
                tile.rgba.push_back(static_cast<std::uint8_t>(static_cast<float>(view.rgba[channel]) * cover));
            }
        }
    }
    return tile;
}

void TakePictures(const std::filesystem::path& folder, const std::filesystem::path& record) {
    std::filesystem::remove(record / "prefs.db");
    Application application({.dataDir = record, .seed = kSeed});
    Screen::SetSize(512, 909);
    application.Start();
    Archive::SetHasTutorial(true);
    Archive::SetCheckPointLevel(kLevel);
    World::LoadSceneNow(scenes::Game);
    for (int frame = 0; frame < kFramesToSettle; ++frame) {
        drive::Place(kHeroAt);
        drive::Step(1);
    }

    Clock::SetTimeScale(0.0f);
    for (int style = 0; style < Archive::kArtStyleCount; ++style) {
        ColorStyleSwitcher::Ins->StyleChange(style, false);
        drive::Step(1);
        const TexturePtr view = CameraRenderImage::Ins->GetScreenShoot(Screen::Width(), Screen::Height());
        Tile(view->GetPixels()).SavePng(folder / fmt::format("{:02}.png", style));
    }
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 3) throw std::runtime_error("usage: brimblet-styles PICTURE_FOLDER SCRATCH_FOLDER");
    TakePictures(argv[1], argv[2]);
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
}
