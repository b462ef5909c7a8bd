/*
 * Starts the game's services and saved data in a fixed order, since later steps use what earlier
 * ones have set up.
 */
#include "hero/LauncherInit.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "hero/style/ColorStyleSwitcher.h"
#include "progress/Archive.h"
#include "progress/HeroSkinSpriteResources.h"
#include "progress/LocalText.h"
#include "progress/QuestManager.h"
#include "services/SDKLinker.h"

namespace brimblet {

void LauncherInit::OnWake() {
    constexpr int kFrameRate = 60;
    // Waking again, as when the first scene is loaded once more, repeats nothing.
    if (hasInit) return;

    Device::SetTargetFrameRate(kFrameRate);
    ColorStyleSwitcher::LoadStyleMaterial();
    HeroSkinSpriteResources::Init();
    Archive::Load();
    SDKLinker::Init();
    // The quests come from the archive, so it must be loaded first.
    QuestManager::Init(Archive::QuestArray());
    LocalText::Ins().Init();
    SDKLinker::AnalyticsLinker::LaunchGame();
    if (Archive::FirstLaunch()) SDKLinker::AnalyticsLinker::NewPlayer();
    hasInit = true;
    Log::Info("Launcher init finish");
}

}  // namespace brimblet
