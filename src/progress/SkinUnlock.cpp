/*
 * Opens an art style once the saved highest level or the level in the current race reaches its
 * condition, and saves the record at each opening.
 */
#include "progress/SkinUnlock.h"

#include "lan/NetGameProcess.h"
#include "progress/Archive.h"
#include "progress/LocalText.h"
#include "ui/MessageCanvas.h"
#include "ui/pause/PauseQuestSettingUI.h"

namespace brimblet {
namespace {

// Style 0 has no condition, hence one entry fewer than there are styles.
static_assert(SkinUnlock::SceneSkinUnlockCondition.size() == Archive::kArtStyleCount - 1);

/// 0 outside a race.
int RaceLevel() {
    return NetGameProcess::singleton ? NetGameProcess::singleton->heroCurrentLevel : 0;
}

void AnnounceStyle() {
    if (MessageCanvas::Ins) MessageCanvas::Ins->ShowMessage(LocalText::Ins().NewSceneUnlock);
    if (PauseQuestSettingUI::Ins) PauseQuestSettingUI::Ins->UnlockContent();
}

}  // namespace

void SkinUnlock::OnFrame() {
    if (!updateCountdown.IfCountdownOverThenFlush()) return;
    for (int style = 1; style < Archive::kArtStyleCount; ++style) {
        const int level = SceneSkinUnlockCondition[style - 1];
        const bool climbed = Archive::HighestLevel() >= level;
        // A style opened by the race level alone is not announced, since climbed is false. Outside
        // a race RaceLevel gives 0, below the lowest condition of 25, so only the highest level
        // counts.
        if (Archive::SceneUnlock()[style] || (!climbed && RaceLevel() < level)) continue;
        Archive::SceneUnlock()[style] = true;
        Archive::JsonSave();
        if (climbed) AnnounceStyle();
    }
}

}  // namespace brimblet
