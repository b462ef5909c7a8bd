#include "content/race/RaceHud.h"

#include "content/ui/Kit.h"
#include "engine/core/Resources.h"
#include "engine/scene/Template.h"
#include "engine/widgets/VerticalLayout.h"
#include "lan/display/NetNickNameList.h"
#include "lan/display/NetSceneUI.h"

namespace brimblet::content {

using namespace ui;

namespace {

constexpr Vec2 kBar{220.0f, 34.0f};
constexpr float kBarGap = 5.0f;

void BuildBar(SceneObject& bar) {
    constexpr float kScoreWidth = 66.0f;
    constexpr float kPadding = 13.0f;
    Put(bar, Center(kBar));
    Box(bar, "Ink", Fill(), theme::Panel);
    Box(bar, "backgroundImage", Fill(2, 2, kScoreWidth + kPadding + 6, 2), theme::Accent);
    Label(bar, "nickName", Fill(kPadding, 0, kScoreWidth + 2 * kPadding, 0), 18, theme::Panel, TextAlign::Left);
    Label(bar, "score", Right({kScoreWidth, kBar.y}, {-kPadding - kScoreWidth / 2, 0}), 19, theme::Paper,
          TextAlign::Right);
}

}  // namespace

void RegisterNickNameBar() {
    Resources<Template>::Register(NetNickNameList::kTemplatePath,
                                  Template{NetNickNameList::kTemplatePath, BuildBar});
}

void AddRaceHud() {
    constexpr Vec2 kBoard{kBar.x, GameNetManager::MAX_CONNECTIONS * (kBar.y + kBarGap)};
    SceneObject& board = Node(NewCanvas("Scoreboard", order::Hud), "List",
                              TopLeft(kBoard, {16 + kBoard.x / 2, -92 - kBoard.y / 2}));
    board.Add<NetNickNameList>();
    board.Add<VerticalLayout>().spacing = kBarGap;

    // Over the game-over panel, from which it is a client's only way out.
    SceneObject& canvas = NewCanvas("Exit", order::OverPanel);
    RoundButton(canvas, "ExitButton", TopRight({68, 68}, {-52, -52}), "exit")
        .button.Bind<&NetSceneUI::ClickExit>(canvas.Add<NetSceneUI>());
}

}  // namespace brimblet::content
