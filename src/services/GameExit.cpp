#include "services/GameExit.h"

#include "engine/scene/Clock.h"
#include "engine/scene/World.h"
#include "lan/GameNetManager.h"
#include "objects/DangerObject.h"
#include "objects/monsters/Monster.h"
#include "utility/Engine.h"
#include "utility/SceneNames.h"

namespace brimblet::GameExit {

void LeaveGameScene() {
    Clock::SetTimeScale(1.0f);
    DangerObject::DOL.clear();
    Monster::monsterCount.clear();
}

void ToMenu() {
    LeaveGameScene();
    // Leaving a race asks for the lobby; the menu is asked for last, so it wins.
    if (GameNetManager::Ins) GameNetManager::Ins->ClickExitOnGaming();
    World::LoadScene(scenes::Menu);
}

}  // namespace brimblet::GameExit
