/*
 * Gives live colliders their Box2D fixtures and keeps these in line with the scene. A change only
 * queues the collider, through NoteReshaped, and Rebuild does the work at the next catch-up. A new
 * outline or place is fitted into the existing fixture, while a new trigger flag, material, layer
 * or body goes through Renew, which drops the fixture first. A collider without a Body gets a
 * static Box2D body to itself.
 */
#include "engine/physics/Collider.h"

#include <array>
#include <stdexcept>

#include "engine/physics/Simulation.h"
#include "engine/scene/SceneObject.h"

namespace engine {

using physics::FromNative;
using physics::Simulation;
using physics::ToNative;
using physics::Unwrap;

namespace {

/// Takes points from an object's own space into that of the body that holds its collider.
struct Mapping {
    b2Transform placement;
    Vec2 scale;

    // Scaled first, then turned and moved: at scale (2, 1) the point (0.5, 0.5) becomes (1, 0.5)
    // before the turn.
    b2Vec2 operator()(Vec2 point) const { return b2Mul(placement, ToNative(point * scale)); }
};

Mapping MappingOf(const SceneObject& object, const Body* body) {
    const Transform& transform = object.GetTransform();
    // A static collider's own Box2D body stands at the object's position but is not turned, so the
    // shape carries the angle.
    if (body == nullptr) return {{{0.0f, 0.0f}, b2Rot(Radians(transform.Angles().z))}, transform.Scale()};

    // Summed from local offsets: high up in the world, a difference of two positions is too coarse.
    Vec4 offset{0.0f};
    // With w at 0 the parent's matrix turns and scales the offset without adding its position. For
    // a collider on the body's own object the loop does not run and the offset stays 0.
    for (const SceneObject* each = &object; each != &body->Object(); each = each->Parent()) {
        offset +=
            each->Parent()->GetTransform().LocalToWorld() * Vec4(each->GetTransform().LocalPosition(), 0.0f);
    }
    const float bodyAngle = body->Object().GetTransform().Angles().z;
    // Turned back into the body's space: a child at (2, 0) under a body at 90 degrees sums to (0,
    // 2) and comes out as (2, 0) again.
    const b2Vec2 origin = b2MulT(b2Rot(Radians(bodyAngle)), ToNative(offset));
    return {{origin, b2Rot(Radians(transform.Angles().z - bodyAngle))}, transform.Scale()};
}

/// False for a polygon too small or too flat for the solver.
bool SetCorners(b2PolygonShape& polygon, std::span<const Vec2> corners, Vec2 offset, const Mapping& map) {
    if (corners.size() < 3 || corners.size() > b2_maxPolygonVertices) {
        throw std::logic_error("a polygon collider needs three to eight points");
    }
    std::array<b2Vec2, b2_maxPolygonVertices> points{};
    float doubleArea = 0.0f;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The offset is added before the mapping, so it scales and turns with the object.
        points[i] = map(corners[i] + offset);
        if (i == 0) continue;
        if (b2Distance(points[i], points[i - 1]) < b2_linearSlop) return false;
        // Sums a fan of triangles from the first point; a unit square gives 1 + 1 = 2. The
        // absolute value lets a mirrored or clockwise outline pass.
        doubleArea += std::abs(b2Cross(points[i - 1] - points[0], points[i] - points[0]));
    }
    if (doubleArea < b2_linearSlop * b2_linearSlop) return false;
    polygon.Set(points.data(), static_cast<int>(corners.size()));
    return true;
}

}  // namespace

Collider& Collider::SetTrigger(bool trigger) {
    mTrigger = trigger;
    // Contacts have to end under the old flag: ContactQueue looks a touch up by it and would not
    // find one whose flag changed in place.
    return Renew();
}

Collider& Collider::SetOffset(Vec2 offset) {
    mOffset = offset;
    NoteReshaped();
    return *this;
}

Collider& Collider::SetFriction(float friction) {
    mFriction = friction;
    return Renew();
}

Collider& Collider::SetRestitution(float restitution) {
    mRestitution = restitution;
    return Renew();
}

Body* Collider::AttachedBody() const {
    // While there is a fixture this is the body that holds it, even if the object has since moved
    // to another parent; OnRearranged compares the two.
    return mFixture != nullptr ? mBody : Object().GetInParents<Body>();
}

void Collider::NoteReshaped() {
    // mStale keeps the collider from being queued twice; Rebuild clears it.
    if (mStale || !IsLive()) return;
    mStale = true;
    Simulation::Get().NoteStale(*this);
}

void Collider::OnMoved() {
    // When physics moves the body, the fixture goes along, so there is nothing to rebuild.
    if (IsLive() && !Simulation::Get().IsWriting(mBody)) NoteReshaped();
}

void Collider::OnRearranged() {
    if (mFixture == nullptr || mLayer != Object().GetLayer() || mBody != Object().GetInParents<Body>())
        Renew();
}

Collider& Collider::Renew() {
    Release();
    NoteReshaped();
    return *this;
}

void Collider::Rebuild() {
    mStale = false;
    if (!IsLive()) return;
    mBody = AttachedBody();
    // The body is not enabled yet; its OnEnable will queue this collider again.
    if (mBody != nullptr && mBody->mNative == nullptr) return;

    const Mapping map = MappingOf(Object(), mBody);
    const Outline outline = GetOutline();
    mOrigin = FromNative(map.placement.p);
    if (outline.corners.empty()) {
        b2CircleShape circle;
        circle.m_p = map(mOffset);
        // Radius 0.5 at scale (-3, 2) becomes 1.5; the sign only mirrors.
        circle.m_radius = outline.radius * std::max(std::abs(map.scale.x), std::abs(map.scale.y));
        Fit(circle);
    } else if (b2PolygonShape polygon; SetCorners(polygon, outline.corners, mOffset, map)) {
        Fit(polygon);
    } else {
        // Scaled too flat to collide, it goes without a fixture until a later change makes Rebuild
        // try again.
        Release();
    }
}

template <class Shape>
void Collider::Fit(const Shape& shape) {
    if (mFixture != nullptr) {
        // Reshaped in place: a new fixture would end its contacts and begin them again.
        *static_cast<Shape*>(Unwrap(mFixture)->GetShape()) = shape;
        b2Body* native = Unwrap(mFixture)->GetBody();
        // Box2D does not notice a shape edited in place. Setting the transform, even to the same
        // value, refreshes its bounds in the broad phase.
        native->SetTransform(mBody != nullptr ? native->GetPosition() : ToNative(Object().Position()),
                             native->GetAngle());
    } else {
        b2BodyDef still;
        still.position = ToNative(Object().Position());
        b2Body* native =
            mBody != nullptr ? Unwrap(mBody->mNative) : Simulation::Get().World().CreateBody(&still);

        b2FixtureDef definition;
        definition.shape = &shape;
        definition.isSensor = mTrigger;
        definition.friction = mFriction;
        definition.restitution = mRestitution;
        physics::SetCollider(definition, *this);
        // The contact filter reads mLayer, not the object's layer, so it has to be set before the
        // fixture can meet anything.
        mLayer = Object().GetLayer();
        mFixture = physics::Wrap(native->CreateFixture(&definition));
    }
    if (mBody != nullptr) mBody->ApplyMass();
}

void Collider::Release() {
    if (mFixture == nullptr) return;
    // Destroying a fixture that touches something calls EndContact at once, which still reaches
    // this collider through it.
    b2Body* native = Unwrap(mFixture)->GetBody();
    if (mBody != nullptr) {
        native->DestroyFixture(Unwrap(mFixture));
        mBody->ApplyMass();
    } else {
        Simulation::Get().World().DestroyBody(native);
    }
    mFixture = nullptr;
    mBody = nullptr;
}

}  // namespace engine
