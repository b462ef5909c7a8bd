#include "objects/movers/Movement.h"

#include "engine/physics/Body.h"
#include "hero/BigBridge.h"

namespace brimblet {
namespace {

constexpr float kSpeed = 1.0f;
constexpr float kLineDepth = 0.5f;
/// The velocity asked for each unit of the gap. It fades out over the last fraction of a millimetre.
constexpr float kGain = 4.0f;
constexpr float kGainPerUnit = 10000.0f;

}  // namespace

void Movement::Init(Vec3 endPointLocalPosition, bool isVertical) {
    LayTrack(endPointLocalPosition, kLineDepth);
    targetRigid->SetFrozen({.x = isVertical, .y = !isVertical, .rotation = true});
}

void Movement::OnFrame() {
    Body& body = *targetRigid;
    const Vec3 wanted = PointAt(BigBridge::Value::RoundTime(), kSpeed);
    const Vec2 gap(wanted - body.Object().GetTransform().LocalPosition());
    ReportSpeed(body.Velocity());
    body.SetVelocity(gap * std::min(Magnitude(gap) * kGainPerUnit, kGain));
}

}  // namespace brimblet
