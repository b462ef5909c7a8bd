/*
 * Builds the panel that ends a race: a board with the level reached, the best score and one line
 * per player, an offer to be revived, and a restart button. The component sits on the canvas while
 * everything visible hangs under a root that starts hidden, so it can stay active and show the
 * root later. Some parts take turns in the same space: the revival card covers all but the first
 * line, and the waiting text shares the strip under the board with the restart button. Faces,
 * names and scores are created empty.
 */
#include "content/race/GameOverPanel.h"

#include <fmt/format.h>

#include "content/ui/Kit.h"
#include "lan/display/NewBestFlagPositionSet.h"
#include "lan/display/ScorePanel.h"

namespace brimblet::content {

using namespace ui;

namespace {

constexpr float kMargin = 22.0f;
constexpr float kBoardHeight = 716.0f;
/// Of its centre, above the screen's.
constexpr float kBoardY = 44.0f;
constexpr float kLineHeight = 80.0f;
constexpr float kLineGap = 8.0f;
constexpr float kLineStep = kLineHeight + kLineGap;
// One line for each player a race can hold; the list and the revival card both take their heights
// from it.
constexpr int kLines = GameNetManager::MAX_CONNECTIONS;

float InnerWidth() {
    return PanelWidth() - 2 * kMargin;
}

void AddLevels(SceneObject& board) {
    Localized(Label(board, "title", Row(22, 68, kMargin), 46, theme::Accent), "gameOver");
    Localized(Label(board, "level", Row(100, 40, kMargin), 26, theme::Muted), "level");
    Label(board, "currentScore", Row(132, 140, kMargin), 108);

    constexpr float kFlagWidth = 60.0f;
    // The wider margin, 22 + 60 = 82, leaves room for the trophy beside the text.
    Text& best = Label(board, "bestScore", Row(274, 48, kMargin + kFlagWidth), 27, theme::Gold);
    // A child of the label, so it is hidden along with it.
    SceneObject& flag = Node(best.Object(), "newBestFlag", Center({kFlagWidth, 48}));
    Glow(flag, Center({96, 96}), theme::Gold.WithAlpha(0.5f));
    Icon(flag, "trophy", Center({40, 40}), theme::Gold);
    flag.Add<NewBestFlagPositionSet>();
}

/// The face is the root of its line, so that the name and the score come and go with it.
void AddFace(SceneObject& list, int index) {
    constexpr float kFace = 88.0f;
    constexpr float kFaceX = 48.0f;
    // Hats need more room than feet.
    constexpr float kFaceDrop = 5.0f;
    constexpr float kNameLeft = 96.0f;
    constexpr float kScoreWidth = 112.0f;
    const float top = static_cast<float>(index) * kLineStep;
    Box(list, "seat", Row(top, kLineHeight), theme::Sunken, 26);

    const Place place = TopLeft(Vec2(kFace), {kFaceX, -top - kLineHeight / 2 - kFaceDrop});
    SceneObject& face = Picture(list, fmt::format("heroFace[{}]", index), place, nullptr).Object();
    Picture(face, "eyeImage", Fill(), nullptr);
    // Turns left and right edges, measured along the line, into a place relative to the face's
    // centre. Edges of 96 and 296 give a width of 200 centred at 196 - 48 = 148, and the 5 units
    // up undo the drop of the face.
    const auto span = [](float left, float right) {
        return Center({right - left, kLineHeight}, {(left + right) / 2 - kFaceX, kFaceDrop});
    };
    const float scoreRight = InnerWidth() - kMargin;
    const float scoreLeft = scoreRight - kScoreWidth;
    Label(face, "nickName", span(kNameLeft, scoreLeft - 8), 28, theme::Paper, TextAlign::Left);
    Label(face, "score", span(scoreLeft, scoreRight), 32, theme::Accent, TextAlign::Right);
}

/// It is only offered to someone who races alone, so it takes the place of the other three lines.
void AddRevival(SceneObject& root, ScorePanel& panel) {
    // As high as the lines it covers, without the last gap: with four lines, 3 * 88 - 8 = 256.
    constexpr float kHeight = (kLines - 1) * kLineStep - kLineGap;
    // The card is a child of the root, not of the board, so the board's offset is added by hand.
    // The board's bottom lies at 44 - 358 = -314, and a card 256 high is centred at -314 + 22 +
    // 128 = -164.
    const Place place =
        Center({InnerWidth(), kHeight}, {0, kBoardY - kBoardHeight / 2 + kMargin + kHeight / 2});
    SceneObject& card = Box(root, "rebornPanel", place, theme::Raised, 26).Object();
    Localized(Label(card, "text", Row(28, 76, kMargin), 38), "reborn");

    // Three margins, left, right and between the two buttons: an inner width of 600 gives buttons
    // 267 wide, centred 144.5 to either side.
    const Vec2 size{(InnerWidth() - 3 * kMargin) / 2, 100};
    const Vec2 offset{(size.x + kMargin) / 2, kMargin + size.y / 2};
    const ButtonParts coins =
        PillButton(card, "coinButton", Bottom(size, {-offset.x, offset.y}), theme::Gold, "coin", 34);
    // Taken from the constant, so the label cannot drift from the price.
    coins.label->SetText(std::to_string(ScorePanel::REBORN_PRICE));
    coins.button.Bind<&ScorePanel::_CoinReborn>(panel);

    const ButtonParts video = BlankButton(card, "adButton", Bottom(size, offset), theme::Paper, 40);
    Sink(Icon(video.object, "video", Center({56, 56}, {0, 4}), theme::Panel).Object(), video.button);
    video.button.Bind<&ScorePanel::_AdReborn>(panel);
}

}  // namespace

void AddGameOverPanel() {
    SceneObject& canvas = NewCanvas("ScorePanel", order::Panel);
    auto& panel = canvas.Add<ScorePanel>();
    SceneObject& root = Blocker(canvas, "Root").Object().SetActive(false);

    SceneObject& board =
        Panel(root, "Score board", Center({PanelWidth(), kBoardHeight}, {0, kBoardY}), 46).Object();
    AddLevels(board);
    // No gap after the last line, so four lines take 4 * 88 - 8 = 344.
    SceneObject& list =
        Node(board, "heroFaceList", BottomRow(kMargin, kLines * kLineStep - kLineGap, kMargin));
    for (int index = 0; index < kLines; ++index) AddFace(list, index);
    // Comes after the board, so that the card lies on top of the lines.
    AddRevival(root, panel);
    // The negative offset places it outside the board, from 20 to 108 units below its edge.
    Localized(Outlined(Paragraph(board, "waitingText", BottomRow(-108, 88, kMargin), 28)), "waitingForHost");

    // Spans 24 to 128 units below the board, which overlaps the waiting text, so only one of the
    // two should be visible at a time.
    const Place under = Center({InnerWidth(), 104}, {0, kBoardY - kBoardHeight / 2 - 76});
    const ButtonParts restart = PillButton(root, "restartButton", under, theme::Accent, "restart", 36);
    Localized(*restart.label, "restartLANGame");
    restart.button.Bind<&ScorePanel::Restart>(panel);
}

}  // namespace brimblet::content
