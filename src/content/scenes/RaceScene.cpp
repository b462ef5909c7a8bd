/*
 * Registers the race scene and assembles it from the parts in `PlayScene.h` plus the race's own
 * process, camera follower, builder and panels. The order in the builder matters, since
 * `NetGameProcess` must exist before the rest wakes.
 */
#include "content/scenes/RaceScene.h"

#include "content/CameraRig.h"
#include "content/race/GameOverPanel.h"
#include "content/race/RaceHud.h"
#include "content/race/RaceManager.h"
#include "content/scenes/PlayScene.h"
#include "content/ui/Shell.h"
#include "content/ui/TouchControls.h"
#include "engine/scene/World.h"
#include "lan/NetGameProcess.h"
#include "lan/display/NetCameraFollow.h"
#include "utility/SceneNames.h"

namespace brimblet::content {
namespace {

void BuildRaceScene() {
    // First, because its presence switches race rules on for whatever wakes after it.
    World::Create("NetGameProcess").Add<NetGameProcess>();
    AddTouchControls();
    AddRoundState();
    AddCameraRig().Add<NetCameraFollow>();
    AddPlayServices();
    AddShaft();
    AddRaceBuilder();

    AddRaceHud();
    AddGameOverPanel();
    AddBackKey();
    AddBanner();
}

}  // namespace

void RegisterRaceScene() {
    // The name bar is registered along with the scene, not each time the scene is built.
    RegisterNickNameBar();
    World::RegisterScene(std::string(scenes::Race), BuildRaceScene);
}

}  // namespace brimblet::content
