/*
 * Stores each object's placement relative to its parent and works out world values only when they
 * are read. Local setters go through Write, which on a real change marks the object and its
 * descendants stale and tells their watchers; the next LocalToWorld rebuilds the matrix, and those
 * of stale ancestors with it. World setters first take the parent's share out of the value and
 * then use the local setters. While a whole chain turns about z only, angles are added and
 * subtracted as plain numbers, which avoids the rounding of a trip through matrices.
 */
#include "engine/scene/Transform.h"

#include <glm/matrix.hpp>

#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

Vec3 Wrapped(Vec3 angles) {
    return {WrapDegrees(angles.x), WrapDegrees(angles.y), WrapDegrees(angles.z)};
}

/// Cosine and sine. Quarter turns are exact, so that what is mounted on a wall points straight.
Vec2 Turn(float degrees) {
    if (degrees == 0.0f) return {1.0f, 0.0f};
    // In radians the cosine of 90 degrees comes out near -4e-8 instead of 0. Stored angles are
    // wrapped, so -90 arrives here as 270.
    if (degrees == 90.0f) return {0.0f, 1.0f};
    if (degrees == 180.0f) return {-1.0f, 0.0f};
    if (degrees == 270.0f) return {0.0f, -1.0f};
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

glm::mat3 RotationOf(Vec3 angles) {
    const Vec2 z = Turn(angles.z);
    // Each group is a column, the place where one axis ends up: at 90 degrees the x axis becomes
    // (0, 1, 0).
    const glm::mat3 aboutZ({z.x, z.y, 0}, {-z.y, z.x, 0}, {0, 0, 1});
    if (angles.x == 0.0f && angles.y == 0.0f) return aboutZ;
    const Vec2 x = Turn(angles.x);
    const Vec2 y = Turn(angles.y);
    const glm::mat3 aboutX({1, 0, 0}, {0, x.x, x.y}, {0, -x.y, x.x});
    const glm::mat3 aboutY({y.x, 0, -y.y}, {0, 1, 0}, {y.y, 0, y.x});
    return aboutY * aboutX * aboutZ;
}

Vec3 AnglesOf(const glm::mat3& m) {
    constexpr float kUpright = 0.999999f;
    // Rounding can push the value just past 1, where asin gives NaN.
    const float sinX = std::clamp(-m[2].y, -1.0f, 1.0f);
    const float x = Degrees(std::asin(sinX));
    // Looking straight up or down, y and z turn about the same axis; y takes all of it.
    if (std::abs(sinX) > kUpright) return Wrapped({x, Degrees(std::atan2(-m[0].z, m[0].x)), 0.0f});
    return Wrapped({x, Degrees(std::atan2(m[2].x, m[2].z)), Degrees(std::atan2(m[0].y, m[1].y))});
}

}  // namespace

Transform& Transform::SetLocalPosition(Vec3 position) {
    return Write(mPosition, position);
}

Transform& Transform::SetLocalAngles(Vec3 angles) {
    return Write(mAngles, Wrapped(angles));
}

Transform& Transform::SetLocalScale(Vec3 scale) {
    return Write(mScale, scale);
}

Vec3 Transform::Angles() const {
    const Transform* parent = Parent();
    if (parent == nullptr) return mAngles;
    if (!TurnsAboutZOnly()) return AnglesOf(Rotation());
    // A parent at 350 and a child at 20 make 370, which reads back as 10.
    return {0.0f, 0.0f, WrapDegrees(parent->Angles().z + mAngles.z)};
}

Vec3 Transform::Scale() const {
    const Transform* parent = Parent();
    return parent != nullptr ? parent->Scale() * mScale : mScale;
}

Transform& Transform::SetPosition(Vec3 position) {
    const Transform* parent = Parent();
    return SetLocalPosition(parent != nullptr ? parent->PointToLocal(position) : position);
}

Transform& Transform::SetAngles(Vec3 angles) {
    const Transform* parent = Parent();
    if (parent == nullptr) return SetLocalAngles(angles);
    if (angles.x == 0.0f && angles.y == 0.0f && parent->TurnsAboutZOnly()) {
        // To face 10 under a parent at 350, the difference is -340, stored as 20.
        return SetLocalAngles({0.0f, 0.0f, angles.z - parent->Angles().z});
    }
    // The transpose of a pure rotation is its inverse, so this is the turn that, applied under the
    // parent's, gives the wanted one. Rotation leaves scale out, which is what makes that true.
    return SetLocalAngles(AnglesOf(glm::transpose(parent->Rotation()) * RotationOf(angles)));
}

Transform& Transform::SetScale(Vec3 scale) {
    const Vec3 above = Parent() != nullptr ? Parent()->Scale() : Vec3(1.0f);
    for (int axis = 0; axis < 3; ++axis) {
        // A world scale of 6 under ancestors that come to 2 is stored as 3.
        scale[axis] = above[axis] != 0.0f ? scale[axis] / above[axis] : mScale[axis];
    }
    return SetLocalScale(scale);
}

Vec3 Transform::PointToWorld(Vec3 local) const {
    return Vec3(LocalToWorld() * Vec4(local, 1.0f));
}

Vec3 Transform::PointToLocal(Vec3 world) const {
    const Transform* parent = Parent();
    // Undoes the chain from the root down, and at each level in the reverse order of Recompute:
    // move, turn, scale. For a root at x 10 with scale 2, world x 14 becomes 4 and then 2.
    Vec3 point = (parent != nullptr ? parent->PointToLocal(world) : world) - mPosition;
    if (mAngles != Vec3(0.0f)) point = glm::transpose(RotationOf(mAngles)) * point;
    for (int axis = 0; axis < 3; ++axis)
        point[axis] = mScale[axis] != 0.0f ? point[axis] / mScale[axis] : 0.0f;
    return point;
}

const Transform* Transform::Parent() const {
    const SceneObject* parent = Object().Parent();
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

bool Transform::TurnsAboutZOnly() const {
    return mAngles.x == 0.0f && mAngles.y == 0.0f && (Parent() == nullptr || Parent()->TurnsAboutZOnly());
}

glm::mat3 Transform::Rotation() const {
    return Parent() != nullptr ? Parent()->Rotation() * RotationOf(mAngles) : RotationOf(mAngles);
}

Transform& Transform::Write(Vec3& field, Vec3 value) {
    // Writing the same placement again leaves the cached matrices of the whole subtree alone and
    // calls no watcher.
    if (field == value) return *this;
    field = value;
    NoteMoved();
    return *this;
}

void Transform::Recompute() const {
    const glm::mat3 rotation = RotationOf(mAngles);
    // Scaling the columns of the rotation makes the scale act along the object's own axes, before
    // it is turned.
    mWorld = glm::mat4(Vec4(rotation[0] * mScale.x, 0.0f), Vec4(rotation[1] * mScale.y, 0.0f),
                       Vec4(rotation[2] * mScale.z, 0.0f), Vec4(mPosition, 1.0f));
    if (const Transform* parent = Parent()) mWorld = parent->LocalToWorld() * mWorld;
    mStale = false;
}

void Transform::NoteMoved() {
    // Marked before the children are told, because a watcher further down may read its world
    // position at once, and that goes through this matrix.
    mStale = true;
    for (SceneObject* child : Object().Children()) child->GetTransform().NoteMoved();
    for (Component* watcher : mWatchers) watcher->OnMoved();
}

void Transform::NoteRearranged() {
    for (Component* watcher : mWatchers) watcher->OnRearranged();
}

}  // namespace engine
