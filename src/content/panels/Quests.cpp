/*
 * Builds the quests' two views: small bars in the top bar, and a card on a canvas of its own.
 * AddQuests creates the QuestUI first, because the bars and the card's buttons are bound to it and
 * the rows store their widgets in its arrays under the quest's index. Both views get the same
 * colours. The card's measures follow from the number of quests, so its rows and its height change
 * together.
 */
#include "content/panels/Quests.h"

#include "content/panels/CoinCounter.h"
#include "content/panels/Parts.h"
#include "ui/OutsideTouch.h"
#include "ui/gift/PriceResetText.h"
#include "ui/quests/MiniQuest.h"
#include "ui/quests/QuestPriceButton.h"
#include "ui/quests/QuestUI.h"
#include "ui/share/ShareTextureUI.h"

namespace brimblet::content {

using namespace ui;

namespace {

constexpr QuestColors kColors{theme::Accent, Color::Hex(0xB79CFF), Color::Hex(0x6FB1FF), theme::Gold};

// The game runs on behind the card, so it ends above the hero, who is in the middle of the screen.
constexpr float kMargin = 12.0f;
constexpr float kGap = 6.0f;
constexpr float kTitleHeight = 78.0f;
// A row and its gap add up to one touch target, so one more quest makes the card longer by exactly
// kTouchSize.
constexpr float kRowHeight = kTouchSize - kGap;
constexpr float kGiftTop = kTitleHeight + Archive::QUEST_COUNT * (kRowHeight + kGap);
constexpr float kHeight = kGiftTop + kRowHeight + kMargin;

MiniBar& AddMiniBar(SceneObject& pill, float x, float length) {
    const Vec2 size{MiniBar::kEmptyLength, MiniBar::kFullLength};
    SceneObject& object = Node(pill, "Bar", Center(size, {x, 0}));
    // The bar is built upright and then turned clockwise, which brings its upper end to the right.
    // Scaling by length / size.y gives its long side the wanted length; the thickness shrinks or
    // grows by the same factor.
    object.GetTransform().SetLocalAngles({0, 0, -90}).SetLocalScale(Vec3(length / size.y));
    auto& bar = object.Add<MiniBar>();
    // The negative inset lets the halo reach 4.5 units beyond the track. It is added first so that
    // the track and the filling cover its middle.
    Image& halo = Box(object, "Halo", Fill(-4.5f), theme::Paper);
    Pulse(halo.Object(), 0.04f);
    bar.complateEffectObject = halo.Object().SetActive(false);
    Box(object, "Track", Fill(), theme::Paper.WithAlpha(0.24f));
    Image& filling = Box(object, "Filling", Center(size), theme::Paper);
    bar.childTransform = filling.GetRect();
    bar.colorTarget = {filling};
    return bar;
}

/// Between the coin counter and the share button.
SceneObject& AddMiniBars(SceneObject& topBar, QuestUI& panel) {
    constexpr float kLeft = 160.0f;
    // Room for the pause and the share button, one touch target each, and 2 units to spare.
    constexpr float kRight = 2 * kTouchSize + 2;
    constexpr float kPadding = 11.0f;
    constexpr float kSpacing = 9.0f;
    SceneObject& object = Node(topBar, "Quest Bars", Fill(kLeft, 6, kRight, 6));
    // OpenHide also has a form that takes a bool, so the cast picks the one without arguments.
    object.Add<Button>().Bind<static_cast<void (QuestUI::*)()>(&QuestUI::OpenHide)>(panel);
    // The inset of 23 applies to the drawn pill only. The button is on the parent, so touches a
    // little above or below the pill count as well.
    SceneObject& pill = Panel(object, "Pill", Fill(0, 23, 0, 23), kRound).Object();

    auto& bars = object.Add<MiniQuest>();
    const float pitch = (RectTransform::Of(pill).Width() - 2 * kPadding) / Archive::QUEST_COUNT;
    // Positions are measured from the pill's middle. Starting one pitch to the left centres a row
    // of three; another number of bars needs another start.
    float x = -pitch;
    for (Handle<MiniBar>& bar : bars.questBar) {
        bar = AddMiniBar(pill, x, pitch - kSpacing);
        x += pitch;
    }
    bars.questColor = kColors;
    bars.redPoint = RedPoint(pill, {-6, -2});
    return object;
}

void AddReward(SceneObject& row, int index) {
    const ButtonParts parts = AddPriceButton(row, "Reward Button");
    // White leaves the colours unchanged, so a disabled button does not look dimmed.
    parts.button.disabledTint = Color::White();
    // Only a reward that can be claimed looks like a button.
    parts.image.SetColor(theme::Panel.WithAlpha(0.1f));
    Image& gold = Box(parts.object, "Face", Center(kPriceButtonSize), theme::Gold);
    // Sharing the sprite and the border scale gives the gold face the same rounded outline as the
    // button beneath it.
    gold.SetSprite(parts.image.GetSprite());
    gold.borderScale = parts.image.borderScale;
    SceneObject& face = gold.Object();
    // The face was added last and would hide the label and the coin; as the first child it lies
    // behind them.
    face.SetSiblingIndex(0);
    Pulse(face, 0.04f);

    auto& reward = parts.object.Add<QuestPriceButton>();
    reward.questIndex = index;
    reward.priceText = parts.label;
    reward.childGraphic = {*parts.label, *parts.icon};
    reward.claimableMark = face;
    Image& tick = Box(parts.object, "Claimed", TopRight({36, 36}, {-12, -22}), Color::Hex(0x1E9E62));
    Icon(tick.Object(), "check", Fill(6));
    reward.claimedMark = tick.Object();
    parts.button.Bind<&QuestPriceButton::ReceivePrice>(reward);

    // They fly toward the coin counter.
    const float bearing = 165.0f - 11.0f * static_cast<float>(index + 1);
    // The lower the row, the steeper the coins must climb: the bearing is 154 degrees for row 0
    // and 143 for row 1, with 12 degrees of spread to either side.
    reward.getCoinParticle = AddCoinParticles(row, "Coins", Right({0, 0}, {-110, 0}),
                                              {.duration = 0.5f,
                                               .lifetime = {0.5f, 0.65f},
                                               .speed = {6.0f, 9.0f},
                                               .size = {0.3f, 0.42f},
                                               .direction = {bearing - 12, bearing + 12},
                                               .area = {0.5f, 0.3f},
                                               .endSize = 0.5f});
}

/// The quests' texts colour their own counts, for a light ground.
void AddQuestRow(SceneObject& card, int index, QuestUI& panel, ShareTextureUI& share) {
    // Row 0 starts at 78, right below the title, and each further row kTouchSize lower, in step
    // with kGiftTop.
    const float top = kTitleHeight + static_cast<float>(index) * (kRowHeight + kGap);
    SceneObject& row =
        Box(card, "Quest " + std::to_string(index), Row(top, kRowHeight, kMargin), theme::Paper, 24).Object();
    panel.colorBarArr[index] = Box(row, "Color", Left({12, 54}, {19, 0}), theme::Paper);
    Text& text = Paragraph(row, "Text", Fill(38, 4, 158, 4), 24, theme::Panel, TextAlign::Left);
    text.style.markup = true;
    panel.questTextArray[index] = text;

    // This takes up almost the same space as the text and would cover it, so it starts hidden.
    const ButtonParts button =
        PillButton(row, "Share Button", Fill(34, 7, 160, 7), theme::Raised, "share", 21);
    button.button.Bind<&ShareTextureUI::Show>(share);
    panel.shareButtonArr[index] = button.object.SetActive(false);
    panel.shareButtonText[index] = button.label;
    AddReward(row, index);
}

void AddCard(SceneObject& card, QuestUI& panel, ShareTextureUI& share) {
    Icon(card, "quest", TopLeft({42, 42}, {kMargin + 28, -kTitleHeight / 2}), theme::Accent);
    constexpr float kTitleInset = kMargin + 62;
    panel.questTitleText = Label(card, "Title", Row(6, 42, kTitleInset), 29, theme::Paper, TextAlign::Left);
    RoundButton(card, "Close Button", TopRight({52, 52}, {-kMargin - 28, -kTitleHeight / 2}), "close",
                theme::Raised)
        .button.Bind<&QuestUI::HideForUI>(panel);
    AddGiftBar(card, Row(kGiftTop, kRowHeight, kMargin))
        .buy.button.Bind<&QuestUI::UnlockSkinProcessStart>(panel);
    Label(card, "Note", Row(45, 28, kTitleInset), 18, theme::Muted, TextAlign::Left)
        .Object()
        .Add<PriceResetText>();
    for (int index = 0; index < Archive::QUEST_COUNT; ++index) AddQuestRow(card, index, panel, share);
}

}  // namespace

void AddQuests(SceneObject& topBar, ShareTextureUI& share) {
    // As wide as the screen, so that sliding by its width takes the card out of sight.
    SceneObject& object =
        Node(NewCanvas("Quests", order::Quests), "QuestUI", Fill(0, 0, 0, kTopBarHeight - kMargin));
    auto& panel = object.Add<QuestUI>();
    panel.colorArr = kColors;
    panel.miniBarRoot = AddMiniBars(topBar, panel);

    // Only this inner object is hidden. The QuestUI sits on its parent, which stays active.
    SceneObject& root = Node(object, "Quest").SetActive(false);
    panel.newQuestAnimRootObject = root;
    // A clear blocker catches touches beside the card and closes it. It has to be added before the
    // card, so that the card lies in front and keeps its own touches.
    Blocker(root, "Outside", Color::Clear()).Object().Add<OutsideTouch>().touched = {
        panel, [&panel] { panel.OpenHide(false); }};
    // The offset moves the card's centre down by half its height, which brings its upper edge
    // level with the top of the root.
    Image& card = Panel(root, "Bottom", Top({PanelWidth(), kHeight}, {0, -kHeight / 2}));
    panel.newQuestAnimBottomRectTransform = card.GetRect();
    AddCard(card.Object(), panel, share);
}

}  // namespace brimblet::content
