/*
 * Assembles the single player's scene in a fixed order: controls, hero and round state first, then
 * camera, shaft and tower, and the panels and the cover last. Registering only stores the function
 * under the scene's name; the objects are made when the scene is built.
 */
#include "content/scenes/GameScene.h"

#include "content/CameraRig.h"
#include "content/heroes/HeroTemplates.h"
#include "content/objects/LevelTemplates.h"
#include "content/panels/GamePanels.h"
#include "content/scenes/PlayScene.h"
#include "content/tutorial/TutorialCourse.h"
#include "content/tutorial/TutorialPanel.h"
#include "content/ui/Shell.h"
#include "content/ui/TouchControls.h"
#include "engine/scene/World.h"
#include "hero/HeroSkin.h"
#include "hero/camera/CameraFollow.h"
#include "levels/builders/SceneBuilderRandomMode.h"
#include "progress/Archive.h"
#include "utility/SceneNames.h"

namespace brimblet::content {
namespace {

constexpr Vec3 kHeroStart{0.0f, 1.5f, 0.0f};

void AddHero() {
    auto& skins = World::Create("HeroSkin").Add<HeroSkin>().Skin;
    // Pushed in order, so a template's index is the number of its skin.
    for (int skin = 0; skin < Archive::kHeroSkinCount; ++skin) skins.push_back(HeroTemplate(skin));
    // Only the first skin is put into the scene here; the others stay templates.
    Spawn(skins.front(), {kHeroStart});
}

/// The order matters: the round state replaces the hero as it starts, and the cover may then send the new
/// one to the tutorial.
void BuildGameScene() {
    AddTouchControls();
    AddHero();
    AddRoundState();
    AddCameraRig().Add<CameraFollow>();
    AddPlayServices();
    AddShaft();
    // The builder receives its own set of level templates and creates the segments from them.
    World::Create("Tower").Add<SceneBuilderRandomMode>(LevelTemplates());
    AddTutorialCourse();

    AddTutorialPanel();
    AddGamePanels();
    AddBackKey();
    AddBanner();
    AddGameCover();
}

}  // namespace

void RegisterGameScene() {
    World::RegisterScene(std::string(scenes::Game), BuildGameScene);
}

}  // namespace brimblet::content
