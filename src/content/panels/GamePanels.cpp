/*
 * Builds the single player's interface by calling one builder for each part and wiring the results
 * together. The coin counter comes first, because its parent is the top bar that takes the other
 * buttons and the quest bars. The pause and sharing panels are made before the buttons that open
 * them, since a button is bound to a method of an existing component.
 */
#include "content/panels/GamePanels.h"

#include "content/panels/CoinCounter.h"
#include "content/panels/Parts.h"
#include "content/panels/Quests.h"
#include "content/panels/Sharing.h"
#include "content/panels/SkinPage.h"
#include "content/ui/Settings.h"
#include "ui/hud/RetryHint.h"
#include "ui/pause/MultiButton.h"
#include "ui/pause/PauseQuestSettingUI.h"
#include "ui/pause/PauseTabRoot.h"
#include "ui/pause/SkinName.h"
#include "ui/pause/SkinTabRoot.h"
#include "ui/share/RecordCanvas.h"
#include "ui/share/ShareTextureUI.h"

namespace brimblet::content {

using namespace ui;

namespace {

PauseQuestSettingUI& AddPausePanel() {
    constexpr float kGap = 10.0f;
    SceneObject& canvas = NewCanvas("Pause", order::Panel);
    auto& panel = canvas.Add<PauseQuestSettingUI>();
    // The last argument is the footer's height: the settings, a gap of 10 and one row of buttons.
    // The settings are laid out from its top and the buttons from its bottom, so anything added
    // between them must also be added to this sum.
    const SkinPage page =
        AddSkinPage(panel, canvas.Add<PauseTabRoot>(), ListClasses::Of<SkinTabRoot, MultiButton, SkinName>(),
                    kSettingsHeight + kGap + kTouchSize);
    page.close.Bind<&PauseQuestSettingUI::Close>(panel);
    Localized(Label(page.topBar, "Title", Fill(156, 16, 156, 16), 36), "paused");
    AddSettings(page.footer, Row(0, kSettingsHeight));

    SceneObject& row = Node(page.footer, "Ways", BottomRow(0, kTouchSize));
    const ButtonParts exit = PillButton(row, "Exit Button", Column(0, 2, kGap), theme::Paper, "home", 28);
    Localized(*exit.label, "menu");
    exit.button.Bind<&PauseQuestSettingUI::ExitToMenu>(panel);
    const ButtonParts resume =
        PillButton(row, "Resume Button", Column(1, 2, kGap), theme::Accent, "play", 28);
    Localized(*resume.label, "resume");
    resume.button.Bind<&PauseQuestSettingUI::Close>(panel);
    return panel;
}

void AddRecordButton(SceneObject& topBar) {
    // Cell {0, -1} is one touch target straight below the pause button, so this button hangs
    // beneath the bar.
    const ButtonParts parts = AddCornerButton(topBar, "Record Button", "record", theme::Panel, {0, -1});
    auto& recorder = topBar.Add<RecordCanvas>();
    // The recorder sits on the bar and not on the button, so hiding the button leaves the
    // recorder's own object active.
    recorder.recordButtonRoot = parts.object.SetActive(false);
    recorder.redPoint = RedPoint(parts.object);
    parts.button.Bind<&RecordCanvas::OnClickRecordButton>(recorder);
}

void AddRetryHint(SceneObject& canvas) {
    Image& pill = Panel(canvas, "Retry Hint", Bottom({400, 72}, {0, 340}), kRound);
    // Otherwise the pill would catch the very tap that it asks for.
    pill.blocksTouches = false;
    Pulse(Icon(pill.Object(), "tap", Left({42, 42}, {46, 0}), theme::Accent).Object(), 0.14f);
    Localized(Label(pill.Object(), "Text", Fill(76, 4, 30, 4), 28), "tapToRetry");
    canvas.Add<RetryHint>().root = pill.Object().SetActive(false);
}

}  // namespace

void AddGamePanels() {
    SceneObject& coins = AddCoinCounter();
    SceneObject& topBar = *coins.Parent();

    PauseQuestSettingUI& pause = AddPausePanel();
    const ButtonParts pauseButton = AddCornerButton(topBar, "Pause Button", "pause", theme::Panel);
    pauseButton.button.Bind<&PauseQuestSettingUI::Open>(pause);
    pause.redPoint = RedPoint(pauseButton.object);
    pause.normalCoinShow = coins;

    ShareTextureUI& share = AddSharing();
    AddCornerButton(topBar, "Share Button", "share", theme::Panel, {-1, 0})
        .button.Bind<&ShareTextureUI::Show>(share);
    AddRecordButton(topBar);
    AddQuests(topBar, share);
    AddRetryHint(*topBar.Parent());
}

}  // namespace brimblet::content
