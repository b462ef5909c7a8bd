/*
 * Builds the two cards from which a player picks a hero or an art style: a stage above, a
 * scrolling row of cells beneath it, and a button at the bottom. A card is made first, with its
 * row already sized for a given number of cells; the cells then go in one by one, and the
 * thumbnail and the button follow. Each cell is registered in the card's list, and its index ties
 * together its slot, its place in the row and what a press scrolls to. The concrete component
 * classes come from `ListClasses`, so the same code serves more than one panel.
 */
#include "content/panels/SkinLists.h"

#include "content/panels/FocusThumbnail.h"
#include "content/panels/Parts.h"
#include "engine/widgets/ScrollView.h"
#include "progress/HeroSkinSpriteResources.h"
#include "ui/pause/MultiButton.h"
#include "ui/pause/ScrollUnit.h"
#include "ui/pause/SkinImage.h"
#include "ui/pause/SkinName.h"
#include "ui/pause/SkinTabRoot.h"

namespace brimblet::content {

using namespace ui;

namespace {

// From the bottom of the card up.
constexpr float kButtonBottom = 16.0f;
constexpr float kRowBottom = 114.0f;
constexpr float kRowHeight = 96.0f;
// 114 + 96 = 210 above the card's bottom; the stage, and the name if there is one, start from
// here.
constexpr float kRowTop = kRowBottom + kRowHeight;
constexpr float kNameHeight = 52.0f;

constexpr float kPitch = 96.0f;
// Ten units narrower than the pitch, which is the gap seen between neighbouring tiles.
constexpr Vec2 kSlotSize{86.0f};
constexpr Color kTileColor = Color::Hex(0x42548C);

/// A card whose cells have yet to be added.
struct Card {
    // These are references into the scene, so a card is only good for as long as its objects
    // exist.
    SkinTabRoot& list;
    SceneObject& row;
    SceneObject& stage;
};

// One material serves all the cells of a list, so changing its colour later would change every
// cell that uses it.
MaterialPtr LockMaterial(Color cover) {
    auto material = std::make_shared<Material>(Shader::Find("silhouette"));
    material->SetColor(Role::Fill, cover);
    return material;
}

// `stageBottom` is measured from the card's bottom edge, and `cells` has to equal the number of
// `AddCell` calls that follow, since the row's length and the snapping are both fixed here.
Card AddCard(SceneObject& parent, std::string name, const Place& place, const ListClasses& classes, int cells,
             float stageBottom) {
    SceneObject& card = Box(parent, std::move(name), place, theme::Sunken, 30).Object();
    const Vec2 size = RectTransform::Of(card).Size();
    SceneObject& stage = Box(card, "Stage", Fill(10, stageBottom, 10, 10), theme::Panel, 22).Object();
    Glow(stage, Fill(), theme::Spotlight);

    // Half a card of room at each end lets the first and the last cell reach the centre.
    const float length = size.x + kPitch * static_cast<float>(cells - 1);
    // A card 500 wide with 5 cells gets a row of 500 + 4 * 96 = 884.
    SceneObject& row = Node(card, "Row", Bottom({length, kRowHeight}, {0, kRowBottom + kRowHeight / 2}));
    auto& view = card.Add<ScrollView>();
    view.content = RectTransform::Of(row);
    view.snapCells = cells;

    const Vec2 centre{0, kRowBottom + kRowHeight / 2};
    // As the last child it would lie over the cells. Index 1 puts it after the stage and before
    // the row, so it frames the centred cell from behind.
    Box(card, "Marker", Bottom(Vec2(kRowHeight), centre), theme::Accent, 20).Object().SetSiblingIndex(1);
    return {classes.addList(card), row, stage};
}

// Offsets count from the row's centre. With a card of 500 and a row of 884, cell 0 sits at (500 -
// 884) / 2 = -192 and cell 4 at -192 + 384 = 192, which leaves 250 to the row's end on either
// side.
Place SlotPlace(const Card& card, int index, Vec2 size) {
    const float first =
        (RectTransform::Of(card.list.Object()).Width() - RectTransform::Of(card.row).Width()) / 2;
    return Center(size, {first + kPitch * static_cast<float>(index), 0});
}

/// `zoom` is its scale on the stage.
SkinImage& AddCell(const Card& card, SpritePtr sprite, float size, float zoom, MaterialPtr lockMaterial) {
    // Read before this cell's own unit is appended below, so cells are numbered 0, 1, 2 in the
    // order of the calls. Moving it after that step would shift every number by one.
    const int index = card.list.GetUnitCount();
    const std::string number = std::to_string(index);
    SceneObject& slot = Node(card.row, "Slot " + number, SlotPlace(card, index, {kPitch, kRowHeight}));
    // Each slot goes to the front, so that no tile covers a cell. After three calls the children
    // are Slot 2, Slot 1, Slot 0, Cell 0, Cell 1, Cell 2.
    slot.SetSiblingIndex(0);
    slot.Add<Button>().Bind<&SkinTabRoot::ScrollTo>(card.list, index);
    Box(slot, "Tile", Center(kSlotSize), kTileColor, 15);

    SceneObject& cell =
        Picture(card.row, "Cell " + number, SlotPlace(card, index, Vec2(size)), std::move(sprite)).Object();
    auto& unit = cell.Add<ScrollUnit>();
    unit.scaleOnTarget = zoom;
    unit.stage = card.stage;
    unit.pool = card.row;
    card.list.unitArray.emplace_back(unit);

    auto& look = cell.Add<SkinImage>();
    // The pointer came in by value, so moving it leaves the caller's copy intact for the next
    // cell.
    look.lockMaterial = std::move(lockMaterial);
    look.padlock = Box(cell, "Padlock", Center({30, 30}), theme::Sunken).Object();
    Icon(*look.padlock, "lock", Fill(5), theme::Muted);
    look.usingFlag = Label(cell, "Using", BottomRow(0, 24), 16).Object().SetActive(false);
    return look;
}

// Goes after the loop that adds the cells, which makes the thumbnail a later child of the row than
// any of them. Both pictures start without a sprite, and the eye fills the thumbnail so that it
// keeps the same size.
void AddThumbnail(const Card& card, float size) {
    auto& thumbnail = card.row.Add<FocusThumbnail>();
    thumbnail.list = card.list;
    thumbnail.picture = Picture(card.row, "Thumbnail", Center(Vec2(size)), nullptr);
    thumbnail.eye = Picture(thumbnail.picture->Object(), "Eye", Fill(), nullptr);
}

/// Covers a locked hero's button, which takes presses but does nothing, and says where heroes come from.
SceneObject& AddLockedFace(const ButtonParts& parts) {
    // The negative margin makes the cover one unit larger on each side, so the button's edge does
    // not show around it.
    Image& face = Box(parts.object, "Locked", Fill(-1), theme::Raised);
    // Taking over the sprite and its border scale gives the cover the same rounded corners as the
    // button.
    face.SetSprite(parts.image.GetSprite());
    face.borderScale = parts.image.borderScale;
    Icon(face.Object(), "lock", Center({38, 38}, {-34, 3}), theme::Muted);
    AddGiftPicture(face.Object(), Center({58, 58}, {28, 4}));
    return face.Object().SetActive(false);
}

// Returns the plain button, not the `MultiButton`, so that the caller can bind the unlocking that
// suits its list.
Button& AddUseButton(SkinTabRoot& list, const ListClasses& classes, int type) {
    const ButtonParts parts =
        PillButton(list.Object(), "Use Button", BottomRow(kButtonBottom, kTouchSize, 64));
    // It fades by itself, and its label has to stay readable.
    parts.button.disabledTint = Color::White();
    auto& button = classes.addButton(parts.object);
    button.type = type;
    button.focus = list;
    button.text = parts.label;
    button.padlock = AddLockedFace(parts);
    return parts.button;
}

}  // namespace

SkinTabRoot& AddHeroList(SceneObject& parent, const Place& place, const ListClasses& classes) {
    // A hero's body is about half as wide as its picture.
    constexpr float kCellSize = 84.0f;
    const Card card =
        AddCard(parent, "Heroes", place, classes, Archive::kHeroSkinCount, kRowTop + kNameHeight);
    // Fits the picture to the stage's height, up to a limit: a stage 294 high gives 3.5, while one
    // of 420 would give 5 and is held at 4.2.
    const float zoom = std::min(RectTransform::Of(card.stage).Height() / kCellSize, 4.2f);
    const MaterialPtr locked = LockMaterial(theme::Sunken);
    // Cells are added in the order of the skins, so a cell's index in the list is also the number
    // of its skin.
    for (int skin = 0; skin < Archive::kHeroSkinCount; ++skin) {
        const SpritePtr& face = HeroSkinSpriteResources::sourceSpriteArray[skin].at(0);
        SkinImage& look = AddCell(card, face, kCellSize, zoom, locked);
        // A skin without a sprite for its eye gets no eye object, and `look.eye` stays as it was.
        if (SpritePtr eye = HeroSkinSpriteResources::EyeOf(skin)) {
            look.eye = Picture(look.Object(), "Eye", Fill(), std::move(eye)).Object();
        }
    }
    AddThumbnail(card, kCellSize);
    Text& name = Label(card.list.Object(), "Name", BottomRow(kRowTop, kNameHeight, 24), 31);
    classes.addName(name.Object()).skinTabRoot = card.list;
    AddUseButton(card.list, classes, MultiButton::kHeroSkin).Bind<&SkinTabRoot::UnlockSkin>(card.list);
    return card.list;
}

SkinTabRoot& AddStyleList(SceneObject& parent, const Place& place, const ListClasses& classes) {
    // There is no name on this card, so the stage reaches down to 218 instead of the 262 of the
    // hero card.
    const Card card = AddCard(parent, "Styles", place, classes, Archive::kArtStyleCount, kRowTop + 8);
    card.list.isScene = true;
    // Leaves 14 units free on each side of the enlarged picture. A stage of 400 by 300 gives room
    // of 372 by 272, and the smaller side decides: 272 / 86 is a zoom of about 3.2.
    const Vec2 room = RectTransform::Of(card.stage).Size() - 28.0f;
    const MaterialPtr locked = LockMaterial(theme::Sunken.WithAlpha(0.3f));
    // There have to be as many pictures as `kArtStyleCount`, from which the row was sized above.
    for (const SpritePtr& picture : StylePictures()) {
        const SkinImage& look =
            AddCell(card, picture, kSlotSize.x, std::min(room.x, room.y) / kSlotSize.x, locked);
        // Out of the way: the picture is what makes a locked style worth climbing for.
        Put(*look.padlock, At({0.0f, 0.0f}, {24, 24}, {16, 16}));
    }
    AddThumbnail(card, kSlotSize.x);
    AddUseButton(card.list, classes, MultiButton::kArtStyle).Bind<&SkinTabRoot::UnlockScene>(card.list);
    return card.list;
}

}  // namespace brimblet::content
