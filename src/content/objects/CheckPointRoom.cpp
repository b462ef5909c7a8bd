/*
 * Assembles the checkpoint's object tree, which is a padlock, a sofa and two pairs of priced
 * boxes, and wires the parts into the gate's fields. BuildCheckPoint adds the gate first, because
 * the helpers hang their objects on it and store what they build in it. BuildPriceBox makes the
 * part that both kinds of box share, and its two callers then add what tells them apart. The sofa
 * and the shield boxes start inactive, while the padlock and the flag boxes do not.
 */
#include "content/objects/CheckPointRoom.h"

#include "content/look/Effects.h"
#include "content/look/Materials.h"
#include "content/objects/CheckPointArt.h"
#include "content/tower/TowerPieces.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/World.h"
#include "objects/checkpoint/CheckPoint.h"
#include "objects/checkpoint/CheckPointTrigger.h"
#include "objects/checkpoint/CubeShinDisappear.h"
#include "objects/checkpoint/DoubleLifeButton.h"
#include "objects/checkpoint/GrowIn.h"
#include "objects/checkpoint/LittleLock.h"
#include "objects/checkpoint/Sofa.h"
#include "utility/Layers.h"
#include "utility/ObjectShrink.h"
#include "utility/SceneNames.h"
#include "utility/Tags.h"

namespace brimblet::content {
namespace {

// Taken from heights measured from the segment's root to give heights relative to the gate: the
// boxes' 3.9 becomes 0.4.
constexpr float kAboveRoot = 3.5f;
/// As low as it can be: a race's coin box, in the middle, must clear a hero at the portal 3 above the root.
constexpr float kBoxY = 3.9f - kAboveRoot;
constexpr float kPadlockY = 4.1f - kAboveRoot;
/// A race has its coin box where the padlock would be, and a small padlock over it.
constexpr float kRacePadlockY = 4.87f - kAboveRoot;
constexpr float kRacePadlockScale = 0.55f;

/// The hero jumps through the boxes, and stays in sight in front of them.
constexpr float kBoxZ = 0.2f;

constexpr Vec3 kEmblem{0.0f, 0.21f, 0.0f};
constexpr Vec3 kTag{0.0f, -0.35f, 0.0f};

const MaterialPtr& SoldOut() {
    // Made on the first call and then shared by the shield boxes.
    static const MaterialPtr material = [] {
        MaterialPtr grey = Material::Plain();
        grey->SetColor(art::kShieldColor, Color::Hex(0xB4B9C6));
        return grey;
    }();
    return material;
}

struct BoxParts {
    BoxCollider& trigger;
    MeshRenderer& emblem;
    /// Null on a video box.
    TextMesh* price;
};

/// `meshY` is the height of the box itself over its object.
BoxParts BuildPriceBox(PriceBox& box, bool forCoins, const MeshPtr& emblem, float y, float meshY) {
    // The object is placed `meshY` below the box, and the trigger and the mesh are raised by as
    // much again, so the middle of the box lands at `y` whatever `meshY` is. With a `y` of 0.4 and
    // a `meshY` of 0.5, the object would be at -0.1 and the box at 0.4.
    SceneObject& object = box.Object().SetTag(tags::UITrigger).SetLayer(layers::Pickup);
    object.GetTransform().SetLocalPosition({forCoins ? -kPriceBoxX : kPriceBoxX, y - meshY, kBoxZ});
    auto& trigger = object.Add<BoxCollider>(art::kPriceBoxSize);
    trigger.SetTrigger(true).SetOffset({0.0f, meshY});

    SceneObject& mesh = object.AddChild("Mesh", {0.0f, meshY, 0.0f});
    box.meshTransform = mesh.GetTransform();
    AddMesh(mesh, art::PriceBox(), materials::Rigid());

    // The tag hangs on the mesh, and the price and the veil on the tag, so that they follow when
    // the box is moved or scaled.
    SceneObject& tag = mesh.AddChild("Tag", kTag);
    AddMesh(tag, forCoins ? art::CoinTag() : art::VideoTag(), nullptr);
    auto& pop = tag.Add<ObjectShrink>();
    pop.scaleOffset = 0.6f;
    (forCoins ? box.CoinUnuseShrink : box.ADUnuseShrink) = pop;

    // Stays null for a video box, and the callers pass that null on to the box's own field.
    TextMesh* price = nullptr;
    if (forCoins) {
        price = &tag.AddChild("Price", {0.11f, 0.0f, art::kPriceFront}).Add<TextMesh>();
        price->size = 0.28f;
        price->paint = paints::PanelText();
    }
    box.ADPriceFlagUnused = tag.AddChild("Veil").SetActive(false);
    AddMesh(*box.ADPriceFlagUnused, art::TagVeil(), nullptr).sortingOrder = 1;
    return {trigger, AddMesh(mesh.AddChild("Emblem", kEmblem), emblem, materials::Coin()), price};
}

void BuildCheckPoint(SceneObject& object) {
    auto& gate = object.Add<CheckPoint>();
    if (World::SceneName() == scenes::Race) {
        AddPadlock(gate, kRacePadlockY);
        // AddPadlock has set `littleLock` by now. Scaling its transform shrinks the shackle and
        // the twinkles too, as they are its children.
        gate.littleLock->mTransform().SetLocalScale(Vec3(kRacePadlockScale));
    } else {
        AddPadlock(gate, kPadlockY);
    }
    // The show-up goes on the inactive stand that AddSofa returns, and not on the seat inside it.
    gate.sofaShowup = AddSofa(gate, kFloorTop - kAboveRoot).Add<SofaShowUp>();
    // The gate's lists get the coin box before the video box. A shield box lands in the same place
    // as the flag box of its kind, at x -1.5 or 1.5, but starts inactive.
    for (const bool forCoins : {true, false}) {
        auto& box = object.AddChild(forCoins ? "Coin Box" : "Video Box").Add<CheckPointTrigger>();
        box.parentCheckpoint = gate;
        BuildCheckPointBox(gate, box, forCoins, kBoxY);

        auto& store = object.AddChild(forCoins ? "Coin Shield" : "Video Shield").Add<DoubleLifeButton>();
        gate.doubleLifeStoreShowUp[forCoins ? CheckPoint::kCoinStore : CheckPoint::kVideoStore] =
            BuildShieldBox(store, forCoins, kBoxY);
    }
}

}  // namespace

Template CheckPointTemplate() {
    return {"Checkpoint", BuildCheckPoint};
}

void AddPadlock(CheckPointGate& gate, float y) {
    SceneObject& padlock = gate.Object().AddChild("Padlock", {0.0f, y, 0.0f});
    AddMesh(padlock, art::PadlockBody(), materials::Coin());
    // The shackle is an object of its own so that it can move apart from the body, through
    // `lockTop`.
    SceneObject& shackle = padlock.AddChild("Shackle", {0.0f, LittleLock::kShut, 0.0f});
    AddMesh(shackle, art::Shackle(), materials::Coin());
    AddParticles(padlock.AddChild("Twinkles", {0.0f, 0.3f, 0.0f}),
                 {.playOnWake = true,
                  .loop = true,
                  .rate = 1.5f,
                  .lifetime = {1.3f},
                  .size = {0.2f, 0.3f},
                  .direction = {10.0f, 170.0f},
                  .radius = {0.65f, 0.85f}},
                 materials::Coin(), ParticleShape::Sparkle);
    gate.littleLock = padlock.Add<LittleLock>();
    gate.littleLock->lockTop = shackle.GetTransform();
}

SceneObject& AddSofa(CheckPointGate& gate, float floorY) {
    // Half of 0.45, so 0.225. Measured from the floor it is the middle of the seat, and measured
    // from that middle it is the top of the cushions; the coins' line therefore runs 0.65 above
    // the cushions.
    constexpr float kSeatTop = art::kSofaSeat.y / 2;
    // Over the hero's head, so that the coins are seen to fly before they are collected.
    constexpr Vec2 kBurstEnd{0.7f, kSeatTop + 0.65f};
    // It grows from the floor, and so lifts a hero who stands in its place.
    SceneObject& stand = gate.Object().AddChild("Sofa", {0.0f, floorY, 0.0f}).SetActive(false);
    AddMesh(stand, art::Sofa(), materials::Rigid());
    SceneObject& seat = stand.AddChild(std::string(Sofa::kObjectName), {0.0f, kSeatTop, 0.0f});
    MakeRigid(seat, art::kSofaSeat);

    auto& sofa = seat.Add<Sofa>();
    sofa.coinSpwanLine = {seat.AddChild("From", {-kBurstEnd.x, kBurstEnd.y, 0.0f}).GetTransform(),
                          seat.AddChild("To", {kBurstEnd, 0.0f}).GetTransform()};
    sofa.clickParticle = AddPuff(seat.AddChild("Dust", {0.0f, kSeatTop, 0.0f}), materials::Particle());
    gate.mySofa = sofa;
    return stand;
}

void BuildCheckPointBox(CheckPointGate& gate, CheckPointBox& box, bool forCoins, float y) {
    const BoxParts parts = BuildPriceBox(box, forCoins, art::FlagEmblem(), y, CheckPointBox::kMeshY);
    box.isCoinType = forCoins;
    box.coinCheckpointText = parts.price;

    // It works on the mesh, which carries the emblem and the tag. The sparkles hang on the box
    // itself, so that they do not shrink with the mesh.
    auto& squash = box.Object().Add<CubeShinDisappear>();
    squash.meshObject = box.meshTransform->Object();
    squash.disappearParticle = AddSparkles(
        box.Object().AddChild("Sparkles", {0.0f, CheckPointBox::kMeshY, 0.0f}), materials::Coin());
    gate.checkpointTriggerDisappearAnimArray.emplace_back(squash);
    gate.colliderNeedDisable.emplace_back(parts.trigger);
}

CubeShinShowup& BuildShieldBox(DoubleLifeButton& box, bool forCoins, float y) {
    const BoxParts parts = BuildPriceBox(box, forCoins, art::ShieldEmblem(), y, 0.0f);
    // Making the object active is thus not enough for the box to be touched: the trigger has to be
    // enabled as well.
    parts.trigger.SetEnabled(false);
    box.type = forCoins ? DoubleLifeButton::kCoins : DoubleLifeButton::kVideo;
    box.priceTextMesh = parts.price;
    box.buttonMeshRender = parts.emblem;
    // The order matters: index 0 is the sold-out grey, and index 1 the camera's material.
    box.buttonColor = {SoldOut(), materials::MainCamera()};
    return box.Object().SetActive(false).Add<CubeShinShowup>();
}

}  // namespace brimblet::content
