/*
 * Assembles the moving platforms, the moving saws, the anti-gravity field and the push block as
 * named templates, each with a builder that fills the root object it is given. The builders for
 * things on a track are layered: `AddTrack` makes the travelling body, `AddSolidCarriage` makes it
 * something to stand on, and `AddPlatform` gives it the plain look. Spikes and saws are then added
 * as children of the carriage, so they travel with it. The field and the push block have no track
 * and are set up directly on their root.
 */
#include "content/objects/Movers.h"

#include "content/look/Effects.h"
#include "content/objects/MoverLooks.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/ConstantForce.h"
#include "objects/blocks/ConveyorBelts.h"
#include "objects/blocks/ElasticityPlatform.h"
#include "objects/blocks/FreedomPush.h"
#include "objects/monsters/MovementSaw.h"
#include "objects/movers/AntiGravityField.h"
#include "objects/movers/Movement.h"
#include "objects/movers/Rotators.h"
#include "utility/Layers.h"
#include "utility/Tags.h"

namespace brimblet::content {
namespace {

/// So heavy that nothing it carries or meets slows it down.
constexpr float kMoverMass = 1000.0f;
constexpr float kPushMass = 200.0f;

// The spikes' trigger is narrower and lower than their picture: a graze past the last tip is forgiven.
constexpr Vec2 kSpikeTrigger{0.84f, 0.22f};

constexpr float kOrbitSawRadius = 0.22f;
constexpr float kOrbitSpeed = 100.0f;
constexpr float kBareSawRadius = 0.5f;
/// The share of a blade's radius that cuts; beyond it are only the tips of the teeth.
constexpr float kBite = 0.8f;

/// The track and the body that travels along it; returns the latter's object.
SceneObject& AddTrack(SceneObject& root) {
    auto& movement = root.Add<Movement>();
    AddTrackLine(root);
    // The two ends and the carriage are siblings under the root. If the ends were children of the
    // carriage, they would move along with it.
    movement.nodeArray = {root.AddChild("Start").GetTransform(), root.AddChild("End").GetTransform()};
    SceneObject& carriage = root.AddChild("Platform").SetLayer(layers::Mover);
    movement.targetRigid = carriage.Add<Body>(BodySettings{.mass = kMoverMass, .gravityScale = 0.0f});
    movement.outputConveyorBelts = carriage.Add<ConveyorBelts>();
    return carriage;
}

// The tag and the box are added here rather than in `AddTrack`, because the bare saw uses the
// track without being solid.
SceneObject& AddSolidCarriage(SceneObject& root) {
    SceneObject& platform = AddTrack(root).SetTag(tags::Rigid);
    platform.Add<BoxCollider>(kPlatformSize);
    return platform;
}

SceneObject& AddPlatform(SceneObject& root) {
    SceneObject& platform = AddSolidCarriage(root);
    AddPlatformLook(platform);
    return platform;
}

SceneObject& AddHazard(SceneObject& parent, std::string name, Vec3 position = {}) {
    return parent.AddChild(std::move(name), position).SetTag(tags::Saws).SetLayer(layers::Nail);
}

/// On the face that lies `angle` degrees counter-clockwise from the top.
void AddSpikes(SceneObject& platform, float angle) {
    SceneObject& spikes = AddHazard(platform, "Spikes");
    spikes.GetTransform().SetLocalAngles({0.0f, 0.0f, angle});
    // The offset is (1.0 + 0.22) / 2 = 0.61, so the trigger covers 0.5 to 0.72 above the
    // platform's centre and rests on its face, while the drawn tips reach 0.84. It is in the
    // spikes' own frame, so the rotation above carries trigger and picture to the chosen face
    // together.
    spikes.Add<BoxCollider>(kSpikeTrigger)
        .SetTrigger(true)
        .SetOffset({0.0f, (kPlatformSize.y + kSpikeTrigger.y) / 2});
    AddSpikesLook(spikes);
}

SceneObject& AddSaw(SceneObject& parent, Vec3 position, float radius) {
    SceneObject& saw = AddHazard(parent, "Saw", position);
    // A radius of 0.5 cuts out to 0.4, and one of 0.22 to 0.176.
    saw.Add<CircleCollider>(radius * kBite).SetTrigger(true);
    saw.Add<MovementSaw>();
    // The blade is a child of its own so that it can spin without turning the saw that holds the
    // collider.
    SceneObject& blade = saw.AddChild("Blade");
    AddBladeLook(blade, radius);
    saw.Add<TargetRotate>().rotateTarget = blade.GetTransform();
    return saw;
}

Template SpikedMover(std::string name, std::vector<float> faces) {
    // The list is moved into the builder, which outlives this call. It is only read there, so the
    // template can be built any number of times.
    return {std::move(name), [faces = std::move(faces)](SceneObject& root) {
                SceneObject& platform = AddPlatform(root);
                for (const float angle : faces) AddSpikes(platform, angle);
            }};
}

Template OrbitedMover(std::string name, float degreesPerSecond) {
    return {std::move(name), [degreesPerSecond](SceneObject& root) {
                SceneObject& arm = AddPlatform(root).AddChild("Arm");
                AddArmLook(arm);
                auto& rotation = arm.Add<RotateComponent>();
                rotation.AngleSpeed = degreesPerSecond;
                // The saw's centre is 0.78 from the arm's and its blade adds 0.22, so the whole
                // reaches exactly 1.0 from the middle of the platform.
                rotation.target = AddSaw(arm, {kOrbit, 0.0f, 0.0f}, kOrbitSawRadius).GetTransform();
            }};
}

void BuildElasticMover(SceneObject& root) {
    SceneObject& platform = AddSolidCarriage(root);
    platform.Add<ElasticityPlatform>();
    AddElasticLook(platform);
}

void BuildField(SceneObject& root) {
    root.SetTag(tags::AntiGravityField).SetLayer(layers::Field);
    // As a trigger it lets bodies enter the field instead of stopping them.
    root.Add<BoxCollider>().SetTrigger(true);
    AddLiftBeam(root);
    AddEmitterLook(root.AddChild("Emitter"));
    root.Add<AntiGravityField>();
}

void BuildPushBlock(SceneObject& root) {
    root.SetTag(tags::Push).SetLayer(layers::Push);
    // With gravity off and both y and rotation frozen, the block can only slide sideways and never
    // tips or falls.
    root.Add<Body>(
        BodySettings{.mass = kPushMass, .gravityScale = 0.0f, .frozen = {.y = true, .rotation = true}});
    root.Add<BoxCollider>(kPushBlockSize).SetFriction(0.0f);
    root.Add<ConstantForce>();
    // The belts must exist before `FreedomPush` is given them as its output, much as `Movement` is
    // given the carriage's belts.
    auto& belts = root.Add<ConveyorBelts>();
    root.Add<FreedomPush>().speedOutput = belts;
    AddPushBlockLook(root);
}

}  // namespace

// The size comes from `SegmentPlan`, so an entry beyond `kMoverTypes` does not compile. Of the
// entries on a track, only the bare saw skips `AddSolidCarriage`: its one collider is a trigger,
// so nothing can stand on it.
std::array<Template, SegmentPlan::kMoverTypes> MoverTemplates() {
    return {{
        {"Mover", AddPlatform},
        {"Elastic Mover", BuildElasticMover},
        SpikedMover("Mover With Spikes On Top", {0.0f}),
        SpikedMover("Mover With Spikes Beside", {90.0f, 270.0f}),
        SpikedMover("Mover With Spikes Beneath", {180.0f}),
        OrbitedMover("Mover With Saw", kOrbitSpeed),
        OrbitedMover("Mover With Clockwise Saw", -kOrbitSpeed),
        {"Moving Saw", [](SceneObject& root) { AddSaw(AddTrack(root), {}, kBareSawRadius); }},
        {"Anti Gravity Field", BuildField},
    }};
}

Template PushBlockTemplate() {
    return {"Push Block", BuildPushBlock};
}

}  // namespace brimblet::content
