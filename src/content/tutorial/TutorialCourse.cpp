#include "content/tutorial/TutorialCourse.h"

#include <initializer_list>

#include "content/look/Materials.h"
#include "content/objects/CheckPointRoom.h"
#include "content/objects/CoinTemplates.h"
#include "content/objects/MonsterTemplates.h"
#include "content/objects/ShooterTemplates.h"
#include "content/tower/TowerPieces.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "levels/tutorial/TutorialLevels.h"
#include "levels/tutorial/TutorialNail.h"
#include "levels/tutorial/TutorialObjects.h"
#include "levels/tutorial/TutorialTopLine.h"
#include "objects/checkpoint/GrowIn.h"
#include "objects/checkpoint/Sofa.h"
#include "objects/coins/CoinPoint.h"
#include "utility/Layers.h"
#include "utility/Tags.h"

// Places are relative to the middle of the course. The hero revives in the middle, 1 above the last line.
namespace brimblet::content {
namespace {

constexpr float kLeft = -1.0f;
constexpr float kRight = 1.0f;

constexpr float kGround = -0.5f;
// The line at the top of each stage. The first lies above the first revival point, also while it is a lid.
constexpr float kJumpLine = 1.5f;
constexpr float kAirJumpLine = 3.7f;
constexpr float kWallLine = 10.0f;
constexpr float kStompLine = 13.0f;
constexpr float kCheckPointLine = 18.5f;
constexpr float kShieldLine = 22.5f;
constexpr float kSpikesLine = 29.5f;
/// Well under the height at which the tower's builder would take the hero for a climber.
constexpr float kRoof = 34.0f;

/// From the line below to the middle of a box that one jump reaches.
constexpr float kBoxHeight = 2.2f;
/// From a line's middle to its surfaces.
constexpr float kHalfLine = 0.05f;

class Course {
public:
    void Build();

private:
    void Shell();
    void RunAndJump();
    void AirJump();
    void WallJump();
    void Stomp();
    void CheckPointAndSofa();
    void Shield();
    void Dodge();

    void Block(Vec2 min, Vec2 max);
    /// A block on each wall, `width` wide.
    void Ledges(float width, float bottom, float top);
    /// Stops a hero who would climb a wall past the line at `y` without jumping.
    void Eaves(float y) { Ledges(0.5f, y - kHalfLine - 0.5f, y - kHalfLine); }
    /// Coins that show the way.
    void Trail(std::initializer_list<Vec2> places);
    /// A strip one unit tall on a wall, centred at `y`.
    TutorialNail& Spikes(float side, float y);

    template <class Watcher>
    Watcher& Stage(float lineY, bool closed = false) {
        SceneObject& object = mRoot.AddChild("Line", {0.0f, lineY, 0.0f});
        auto& line = object.Add<TutorialTopLine>();
        const LineParts parts = AddLineParts(object);
        line.hiddenLine = parts.open;
        line.normalLine = parts.passed.GetTransform();
        line.isShow = closed;
        line.tutorialIndex = ++mLines;
        auto& watcher = object.Add<Watcher>();
        watcher.targetTopLine = line;
        return watcher;
    }

    SceneObject& mRoot = World::Create("TutorialScene", {TutorialScene::kCentreX, 0.0f, 0.0f});
    TutorialScene& mScene = mRoot.Add<TutorialScene>();
    int mLines = 0;
};

void Course::Build() {
    Shell();
    RunAndJump();
    AirJump();
    WallJump();
    Stomp();
    CheckPointAndSofa();
    Shield();
    Dodge();
}

void Course::Shell() {
    constexpr float kBeyondView = 9.0f;
    AddShaftWalls(mRoot.AddChild("Wall", {0.0f, kRoof / 2, 0.0f}), 2 * kRoof);
    // A bridge, so that the lesson's text and the touch buttons have the sky behind them.
    Block({-kShaftHalfWidth, kGround - 0.5f}, {kShaftHalfWidth, kGround});
    Ledges(1.5f, kGround - 1.0f, kGround - 0.5f);
    Ledges(0.5f, kGround - 1.5f, kGround - 1.0f);
    Block({-kShaftHalfWidth, kRoof}, {kShaftHalfWidth, kRoof + kBeyondView});
}

void Course::RunAndJump() {
    SceneObject& coins = mRoot.AddChild("Coins");
    for (const float side : {kLeft, kRight}) {
        for (const Vec2 at : {Vec2{0.7f, -0.22f}, Vec2{1.15f, -0.22f}, Vec2{1.9f, 0.58f}})
            Spawn(PlacedCoinTemplate(), {.position = {side * at.x, at.y, 0.0f}, .parent = &coins});
    }
    Ledges(1.5f, kGround, 0.3f);
    Eaves(kJumpLine);
    coins.Add<TutorialLevel1>().topLine = Stage<TutorialLevel2>(kJumpLine, true).targetTopLine;
}

void Course::AirJump() {
    Eaves(kAirJumpLine);
    Trail({{0.0f, 3.0f}, {0.0f, 4.25f}});
    Stage<TutorialLevel3>(kAirJumpLine);
}

void Course::WallJump() {
    // Up either wall, across to the pillar, and from its top over the line.
    Ledges(1.0f, 8.0f, 8.5f);
    Block({-0.75f, 6.75f}, {0.75f, 9.0f});
    for (const float side : {kLeft, kRight})
        Trail({{side * 2.72f, 5.5f}, {side * 2.72f, 6.25f}, {side * 1.85f, 7.45f}, {side * 1.03f, 8.2f}});
    Stage<TutorialLevel4>(kWallLine);
}

void Course::Stomp() {
    // The monster needs a floor of its own: the line beneath is open until the hero has passed it.
    constexpr float kFloor = kWallLine + 0.55f;
    Block({1.0f, kWallLine + kHalfLine}, {kShaftHalfWidth, kFloor});
    auto& monster = mRoot.AddChild("Monster_Tutorial", {2.0f, kFloor + 0.2f, 0.0f}).Add<Monster_Tutorial>();
    BuildWalker(monster);
    monster.nailArray = {Spikes(kRight, kStompLine - 0.7f)};
    mScene.monsterArray = {monster};
    Stage<TutorialLevel5>(kStompLine, true).targetMosnter = monster;
}

void Course::CheckPointAndSofa() {
    // So that the hero revives just above the sofa.
    constexpr float kAboveLine = CheckPointGate::kRevivalDrop + 1.1f;
    SceneObject& room = mRoot.AddChild("Checkpoint", {0.0f, kStompLine + kAboveLine, 0.0f});
    auto& gate = room.Add<TutorialCheckPoint>();
    AddPadlock(gate, 0.2f);
    for (const bool forCoins : {true, false}) {
        auto& box = room.AddChild(forCoins ? "Coin Box" : "Video Box").Add<TutorialCheckPointTrigger>();
        box.parentCheckpoint = gate;
        BuildCheckPointBox(gate, box, forCoins, kBoxHeight - kAboveLine);
        box.Object().SetTag(tags::TutorialUITrigger);
    }
    auto& sofa = AddSofa(gate, kHalfLine - kAboveLine).Add<CubeShinShowup>();
    gate.sofaShowup = sofa;
    gate.mySofa->mBoxCollider2D()->SetEnabled(false);
    // On one wall only: on a second visit they are out again, and the boxes are gone.
    gate.nailArray = {Spikes(kLeft, kCheckPointLine - 1.2f)};
    Stage<TutorialLevel6>(kCheckPointLine).sofa = sofa;
}

void Course::Shield() {
    auto& stage = Stage<TutorialLevel7>(kShieldLine, true);
    for (const bool forCoins : {true, false}) {
        auto& box = mRoot.AddChild(forCoins ? "Coin Shield" : "Video Shield").Add<TutorialDoubleLifeButton>();
        stage.buttonArray.emplace_back(BuildShieldBox(box, forCoins, kCheckPointLine + kBoxHeight));
    }
}

void Course::Dodge() {
    // Up the right wall, over the block, and on up the left wall.
    Spikes(kLeft, 25.3f);
    Spikes(kRight, 27.9f);
    Block({-1.0f, 25.0f}, {1.0f, 25.5f});
    Trail({{2.72f, 24.3f}, {1.8f, 25.9f}, {0.0f, 25.8f}, {-1.7f, 27.1f}, {-2.72f, 28.2f}});
    Stage<TutorialLevel8>(kSpikesLine);
    Trail({{-2.0f, 29.85f}, {-1.0f, 29.85f}, {0.0f, 29.85f}, {1.0f, 29.85f}, {2.0f, 29.85f}});
}

void Course::Block(Vec2 min, Vec2 max) {
    Spawn(RigidBlockTemplate(), {.position = {(min + max) * 0.5f, 0.0f}, .parent = &mRoot})
        .GetTransform()
        .SetLocalScale({max - min, 1.0f});
}

void Course::Ledges(float width, float bottom, float top) {
    Block({-kShaftHalfWidth, bottom}, {width - kShaftHalfWidth, top});
    Block({kShaftHalfWidth - width, bottom}, {kShaftHalfWidth, top});
}

void Course::Trail(std::initializer_list<Vec2> places) {
    for (const Vec2 at : places) mRoot.AddChild("Coin Point", {at, 0.0f}).Add<CoinPoint>();
}

TutorialNail& Course::Spikes(float side, float y) {
    constexpr Vec2 kLethal{0.28f, 0.8f};
    // Deep enough in the wall to take their halo along.
    constexpr Vec3 kIn{0.7f, 0.0f, 0.0f};
    SceneObject& object = mRoot.AddChild("Nail", {side * kShaftHalfWidth, y, 0.0f});
    if (side == kLeft) object.GetTransform().SetLocalAngles({0.0f, 0.0f, 180.0f});

    SceneObject& body = object.AddChild("Spikes").SetTag(tags::Saws).SetLayer(layers::Nail);
    body.Add<BoxCollider>(kLethal).SetTrigger(true).SetOffset({-kLethal.x / 2, 0.0f});
    for (const float along : {-0.25f, 0.25f})
        AddMesh(body.AddChild("Pair", {0.0f, along, 0.0f}), SpikesMesh(), materials::Danger());

    auto& nail = object.Add<TutorialNail>();
    nail.m_NailBody = body.GetTransform();
    nail.m_AnchorPoint = {object.AddChild("In", kIn).GetTransform(), object.GetTransform()};
    mScene.nailArray.emplace_back(nail);
    return nail;
}

}  // namespace

void AddTutorialCourse() {
    Course().Build();
}

}  // namespace brimblet::content
