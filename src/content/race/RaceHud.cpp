/*
 * Builds what stays on screen during a race: the coin counter with the exit button beside it, and
 * a scoreboard in the top left corner. The scoreboard is created without bars; a bar's look is
 * registered separately as a template, under the path that `NetNickNameList` names, and has to be
 * registered before a bar is made from it.
 */
#include "content/race/RaceHud.h"

#include "content/panels/CoinCounter.h"
#include "content/ui/Kit.h"
#include "engine/core/Resources.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/VerticalLayout.h"
#include "lan/display/NetNickNameList.h"
#include "lan/display/NetSceneUI.h"

namespace brimblet::content {

using namespace ui;

namespace {

constexpr Vec2 kBar{208.0f, 32.0f};
constexpr float kBarGap = 5.0f;

void BuildBar(SceneObject& bar) {
    constexpr float kScoreWidth = 58.0f;
    constexpr float kPadding = 12.0f;
    Put(bar, Center(kBar));
    Box(bar, "Ink", Fill(), theme::Panel.WithAlpha(0.85f));
    // Stops 58 + 12 + 6 = 76 short of the right edge, which keeps the score on the dark ink.
    Box(bar, "backgroundImage", Fill(2, 2, kScoreWidth + kPadding + 6, 2), theme::Accent);
    Label(bar, "nickName", Fill(kPadding, 0, kScoreWidth + 2 * kPadding, 0), 18, theme::Panel,
          TextAlign::Left);
    // Centred 12 + 29 = 41 from the right edge, so the score ends 12 units inside the bar.
    Label(bar, "score", Right({kScoreWidth, kBar.y}, {-kPadding - kScoreWidth / 2, 0}), 19, theme::Paper,
          TextAlign::Right);
}

}  // namespace

void RegisterNickNameBar() {
    Resources<Template>::Register(NetNickNameList::kTemplatePath,
                                  Template{NetNickNameList::kTemplatePath, BuildBar});
}

void AddRaceHud() {
    // Room for a full race, at 32 + 5 = 37 units a bar.
    constexpr Vec2 kBoard{kBar.x, GameNetManager::MAX_CONNECTIONS * (kBar.y + kBarGap)};
    constexpr Vec2 kBoardCorner{16.0f, -88.0f};
    // The counter brings its own top bar, and the exit button joins it there.
    SceneObject& topBar = *AddCoinCounter().Parent();
    // Over the game-over panel, which has a price to compare with the coins, and no way out of its own.
    topBar.GetInParents<Canvas>()->sortOrder = order::OverPanel;
    RoundButton(topBar, "ExitButton", Right({64, 64}, {-48, 0}), "exit")
        .button.Bind<&NetSceneUI::ClickExit>(topBar.Add<NetSceneUI>());

    // `TopLeft` takes the offset of the centre, so half the board's size is added to the corner,
    // downwards in y: 16 + 104 = 120 across.
    SceneObject& board = Node(AddTopBar(NewCanvas("Scoreboard", order::Hud)), "List",
                              TopLeft(kBoard, kBoardCorner + kBoard * Vec2{0.5f, -0.5f}));
    board.Add<NetNickNameList>();
    board.Add<VerticalLayout>().spacing = kBarGap;
}

}  // namespace brimblet::content
