/*
 * Builds the monsters as templates, with the physics on the root object and the picture on a
 * child, so that the Pose callbacks can tilt, mirror and shift the picture without moving the
 * collider. AddWalking and AddFlying do what walkers and flyers have in common, and the Build
 * functions add what a kind needs besides. Family lists five kinds in one fixed order for the solo
 * and the race classes alike, and Of adds the network components to the classes that call for
 * them.
 */
#include "content/objects/MonsterTemplates.h"

#include <cmath>

#include "content/look/Effects.h"
#include "content/look/Materials.h"
#include "content/objects/MonsterArt.h"
#include "content/objects/Pose.h"
#include "content/tower/TowerPieces.h"
#include "engine/core/TypeName.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/ConstantForce.h"
#include "engine/render/MeshRenderer.h"
#include "lan/monsters/NetMonsters.h"
#include "lan/monsters/NetSuperStar.h"
#include "objects/monsters/MonsterEye.h"
#include "utility/Layers.h"
#include "utility/Tags.h"

namespace brimblet::content {
namespace {

constexpr float kWalkerRadius = 0.18f;
constexpr Vec2 kProbe{0.2f, -0.23f};
constexpr float kFlyerRadius = 0.22f;
constexpr float kBigGhostRadius = 0.32f;

// With rotation frozen the bodies stay upright, and the tilting seen on screen comes from the
// poses alone.
constexpr BodySettings kWalkerBody{.frozen = {.rotation = true}};
constexpr BodySettings kGhostBody{
    .mass = 10.0f, .damping = 2.0f, .gravityScale = 0.0f, .frozen = {.rotation = true}};
constexpr BodySettings kRusherBody{.damping = 1.0f, .gravityScale = 0.0f, .frozen = {.rotation = true}};

void AddPhysics(SceneObject& object, Layer layer, const BodySettings& body, float radius) {
    object.SetTag(tags::Monster).SetLayer(layer);
    object.Add<Body>(body);
    object.Add<CircleCollider>(radius).SetFriction(0.0f);
}

/// Returns the child that shows the figure.
SceneObject& AddFigure(Monster& monster, const art::Figure& figure, const MaterialPtr& material) {
    SceneObject& body = monster.Object().AddChild("Body");
    monster.bodyMeshRenderer = AddMesh(body, figure.body, material);
    monster.bodyTransform = body.GetTransform();
    // The burst hangs on the monster and not on the body, so that it does not take on the body's
    // tilt or mirroring.
    monster.deathParticle = AddBurst(monster.Object().AddChild("Burst"), material);

    // As a child of the body, the pupils rock and turn with it, and the eye has just to add its
    // own small offset.
    SceneObject& pupils = body.AddChild("Pupils");
    AddMesh(pupils, figure.pupils, material);
    auto& eye = body.Add<MonsterEye>();
    eye.eyesRoot = pupils.GetTransform();
    eye.maxOffset = figure.glance;
    eye.moveLimitScale = {1.0f, 0.7f};
    return body;
}

/// Rocks from foot to foot with the ground it covers, and keels over when it dies.
void Waddle(const Walker& walker, Transform& body) {
    constexpr float kStride = 0.32f;
    constexpr float kRock = 7.0f;
    constexpr float kLift = 0.02f;
    constexpr float kKeelSpeed = 240.0f;
    // The turn is added to the present angle, 4 degrees in a frame of 1/60 second, towards the
    // side given by the sign of the velocity. The early return keeps the walking pose from
    // overwriting it.
    if (walker.IsDeath()) {
        const float turn = std::copysign(kKeelSpeed, walker.CurrentVelocity()) * Clock::Delta();
        body.SetLocalAngles(body.LocalAngles() + Vec3{0.0f, 0.0f, turn});
        return;
    }
    // The phase comes from the place and not from the clock, so a walker that stands still holds
    // its pose. Over a stride of 0.32 it tilts by 7 degrees at x = 0.08 and by -7 at 0.24, and is
    // lifted by 0.02 both times.
    const float step = std::sin(walker.Object().Position().x * 2.0f * kPi / kStride);
    body.SetLocalAngles({0.0f, 0.0f, step * kRock}).SetLocalPosition({0.0f, std::abs(step) * kLift, 0.0f});
}

SceneObject& AddWalking(Walker& walker, const art::Figure& figure, const MaterialPtr& material) {
    SceneObject& object = walker.Object();
    AddPhysics(object, layers::Monster, kWalkerBody, kWalkerRadius);
    walker.checkPoint = {object.AddChild("Probe 0", {-kProbe.x, kProbe.y, 0.0f}).GetTransform(),
                         object.AddChild("Probe 1", {kProbe, 0.0f}).GetTransform()};
    SceneObject& body = AddFigure(walker, figure, material);
    // Both references are to objects of this same monster, and the pose that holds them sits on
    // its root.
    object.Add<Pose>([&walker, &body] { Waddle(walker, body.GetTransform()); });
    return body;
}

void BuildBomber(Monster_Boom& bomber) {
    // The spark goes on the body, in whose coordinates the fuse was drawn, and so rocks along with
    // the bomber.
    AddFuseSpark(AddWalking(bomber, art::Bomber(), materials::MonsterBoom()), art::kFuseTip);
}

SceneObject& AddFlying(Flyer& flyer, const art::Figure& figure, const MaterialPtr& material) {
    // `face` is the body child, which is also what is returned for wings or a pose to be added to.
    // The physics is left to the caller.
    flyer.face = AddFigure(flyer, figure, material);
    flyer.bodyParticle = {AddTrail(flyer.Object().AddChild("Trail"), material)};
    return *flyer.face;
}

struct Wings {
    /// From the middle of the body.
    float joint;
    float size;
    float beatsPerSecond;
};

void AddWings(SceneObject& body, const Wings& wings, const MaterialPtr& material) {
    // Ghosts fly through blocks, and must be seen whole while they do.
    constexpr float kForward = -0.14f;
    // A pose that sets the body's local position, as Brace does with a z of 0, would undo this
    // shift.
    body.GetTransform().SetLocalPosition({0.0f, 0.0f, kForward});
    // A `side` of -1 puts the joint on the left and also mirrors the mesh, which is drawn as a
    // right wing.
    const auto add = [&](const char* name, float side) -> Transform& {
        SceneObject& wing = body.AddChild(name, {side * wings.joint, 0.02f, 0.0f});
        AddMesh(wing, art::Wing(), material);
        return wing.GetTransform().SetLocalScale({side * wings.size, wings.size, 1.0f});
    };
    Transform& left = add("Left wing", -1.0f);
    Transform& right = add("Right wing", 1.0f);
    // Its starting place sets it off from its neighbours' beat.
    const float offset = body.Position().x + body.Position().y;
    // The offset counts in beats and is read once, when the wings are built. An offset of 0.5 puts
    // two ghosts in opposite strokes, while a whole number leaves them in step. The opposite
    // angles make both wings rise together, by up to 28 degrees.
    body.Add<Pose>([&left, &right, offset, rate = wings.beatsPerSecond] {
        constexpr float kSweep = 28.0f;
        const float lift = kSweep * std::sin((Clock::Now() * rate + offset) * 2.0f * kPi);
        left.SetLocalAngles({0.0f, 0.0f, -lift});
        right.SetLocalAngles({0.0f, 0.0f, lift});
    });
}

void BuildGhost(Monster_AirGhost& ghost) {
    AddPhysics(ghost.Object(), layers::Ghost, kGhostBody, kFlyerRadius);
    ghost.Object().Add<ConstantForce>();
    const MaterialPtr& material = materials::MonsterFly();
    AddWings(AddFlying(ghost, art::Ghost(), material),
             {.joint = 0.18f, .size = 0.95f, .beatsPerSecond = 4.0f}, material);
}

// Takes the template of the small ghost as an argument, so that a big ghost gets the small kind of
// its own family.
void BuildBigGhost(Monster_AirGhostBigger& ghost, const Template& smallGhost) {
    AddPhysics(ghost.Object(), layers::Ghost, kGhostBody, kBigGhostRadius);
    ghost.Object().Add<ConstantForce>();
    ghost.Height = 0.45f;
    ghost.smallGhost = smallGhost;
    const MaterialPtr& material = materials::MonsterBigFly();
    AddWings(AddFlying(ghost, art::BigGhost(), material),
             {.joint = 0.3f, .size = 1.4f, .beatsPerSecond = 2.2f}, material);
}

/// Faces the way it dashes, or else the hero, and trembles just before it can dash again.
void Brace(const Monster_Rush& rusher, Transform& body) {
    constexpr float kDashing = 0.8f;
    constexpr float kWarning = 0.6f;
    constexpr float kTremble = 9.0f;
    constexpr float kTrembleRate = 70.0f;
    constexpr float kHover = 0.02f;
    constexpr float kHoverRate = 4.0f;

    const float speed = rusher.mRigidbody2D()->Velocity().x;
    // Slow drifting counts as standing, so that small changes of velocity do not flip the figure
    // back and forth.
    const float heading = std::abs(speed) > kDashing ? speed : -rusher.PositionToHero().x;
    // Zero is left out, so the trembling ends together with the rest.
    const bool warning = rusher.RestLeft() > 0.0f && rusher.RestLeft() < kWarning;
    // The figure is drawn facing right, so a negative heading mirrors it. copysign yields 1 or -1
    // even for a heading of 0, and the figure cannot collapse to no width.
    body.SetLocalScale({std::copysign(1.0f, heading), 1.0f, 1.0f})
        .SetLocalAngles({0.0f, 0.0f, warning ? kTremble * std::sin(Clock::Now() * kTrembleRate) : 0.0f})
        .SetLocalPosition({0.0f, kHover * std::sin(Clock::Now() * kHoverRate), 0.0f});
}

void BuildRusher(Monster_Rush& rusher) {
    AddPhysics(rusher.Object(), layers::Monster, kRusherBody, kFlyerRadius);
    SceneObject& body = AddFlying(rusher, art::Rusher(), materials::MonsterRusher());
    body.Add<Pose>([&rusher, &body] { Brace(rusher, body.GetTransform()); });
}

// Wraps a build function in a template named after the class. The function may take a base class,
// as BuildWalker does, because the component is added here as its full type.
template <class Kind, class Build>
Template Of(Build build) {
    return {TypeName(typeid(Kind)), [build](SceneObject& object) {
                // Having a nested `SoloKind` is what marks a class as a network one. A class
                // without it gets neither of these components.
                if constexpr (requires { typename Kind::SoloKind; }) {
                    // Before the monster, so that its target is chosen before it is chased.
                    object.Add<NetIdentity>();
                    object.Add<NetMonsterSync>();
                }
                build(object.Add<Kind>());
            }};
}

// The classes must be given in the order of the parameters, in which the big ghost comes last,
// while the returned array is walker, bomber, ghost, rusher, big ghost.
template <class WalkAround, class Boom, class AirGhost, class Rush, class AirGhostBigger>
std::array<Template, 5> Family() {
    // Used twice: as an entry of its own, and copied into the big ghost's builder.
    const Template ghost = Of<AirGhost>(BuildGhost);
    return {Of<WalkAround>(BuildWalker), Of<Boom>(BuildBomber), ghost, Of<Rush>(BuildRusher),
            Of<AirGhostBigger>([ghost](Monster_AirGhostBigger& big) { BuildBigGhost(big, ghost); })};
}

}  // namespace

std::array<Template, 5> MonsterTemplates() {
    return Family<Monster_WalkAround, Monster_Boom, Monster_AirGhost, Monster_Rush, Monster_AirGhostBigger>();
}

std::array<Template, 5> RaceMonsterTemplates() {
    return Family<NetMonster_WalkAround, NetMonster_Boom, NetMonster_AirGhost, NetMonster_Rush,
                  NetMonster_AirGhostBigger>();
}

Template RaceStarTemplate() {
    return {"NetSuperStar", [](SceneObject& star) {
                BuildStar(star);
                // As with the monsters, the identity is added before the component that belongs to
                // the race.
                star.Add<NetIdentity>();
                star.Add<NetSuperStar>();
            }};
}

void BuildWalker(Walker& walker) {
    AddWalking(walker, art::Walker(), materials::MonsterNormal());
}

// `tip` is in the coordinates of `object`, and the spark follows that object as its child.
void AddFuseSpark(SceneObject& object, Vec2 tip) {
    SceneObject& spark = object.AddChild("Spark", {tip, 0.0f});
    AddMesh(spark, art::Spark(), materials::Danger());
    spark.Add<Pose>([&flame = spark.GetTransform()] {
        constexpr float kSpin = 400.0f;
        constexpr float kFlicker = 0.25f;
        constexpr float kFlickerRate = 37.0f;
        // The size swings between 0.75 and 1.25, about six times a second, while the star makes a
        // full turn in 0.9 seconds.
        const float size = 1.0f + kFlicker * std::sin(Clock::Now() * kFlickerRate);
        flame.SetLocalAngles({0.0f, 0.0f, Clock::Now() * kSpin}).SetLocalScale({size, size, 1.0f});
    });
}

}  // namespace brimblet::content
