/*
 * Works out a widget's position and size from its parent's rectangle and passes changes down the
 * tree. The object's local position is the only record of where the widget stands; `mAnchorPoint`
 * remembers what it was measured from, so both must move together to keep the anchored position.
 * Changes of anchors, pivot or size end in `Resize`, which makes the children follow in turn.
 */
#include "engine/widgets/RectTransform.h"

#include <glm/common.hpp>

#include "engine/scene/SceneObject.h"

namespace engine {

RectTransform& RectTransform::Of(SceneObject& object) {
    auto* existing = object.Get<RectTransform>();
    return existing != nullptr ? *existing : object.Add<RectTransform>();
}

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    mAnchorMin = min;
    mAnchorMax = max;
    FollowParent();
    return *this;
}

RectTransform& RectTransform::SetPivot(Vec2 pivot) {
    mPivot = pivot;
    FollowParent();
    return *this;
}

Vec2 RectTransform::AnchoredPosition() const {
    return Vec2(Object().GetTransform().LocalPosition()) - mAnchorPoint;
}

RectTransform& RectTransform::SetAnchoredPosition(Vec2 position) {
    Transform& transform = Object().GetTransform();
    transform.SetLocalPosition({mAnchorPoint + position, transform.LocalPosition().z});
    return *this;
}

RectTransform& RectTransform::SetSizeDelta(Vec2 delta) {
    if (delta == mSizeDelta) return *this;
    mSizeDelta = delta;
    Resize(ParentRect());
    return *this;
}

RectTransform& RectTransform::SetSize(Vec2 size) {
    if (size == mSize) return *this;
    // Solves the formula in `Resize` for the delta: in a parent 400 wide with anchors 0 and 1, a
    // width of 300 needs -100.
    return SetSizeDelta(size - ParentRect().Size() * (mAnchorMax - mAnchorMin));
}

Rect RectTransform::ScreenRect() const {
    const Transform& transform = Object().GetTransform();
    const Rect local = LocalRect();
    Vec2 min = transform.PointToWorld({local.Min(), 0.0f});
    Vec2 max = min;
    // All four corners are needed because the object may be turned.
    for (const Vec2 share : {Vec2(1.0f, 0.0f), Vec2(0.0f, 1.0f), Vec2(1.0f, 1.0f)}) {
        const Vec2 corner = transform.PointToWorld({local.Min() + share * mSize, 0.0f});
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

bool RectTransform::ContainsScreenPoint(Vec2 point) const {
    // The bounds come first because a widget scaled to nothing maps every point on to its pivot.
    return ScreenRect().Contains(point) &&
           LocalRect().Contains(Object().GetTransform().PointToLocal({point, 0.0f}));
}

void RectTransform::OnAdded() {
    WatchTransform();
    FollowParent();
}

void RectTransform::OnRearranged() {
    // The new parent decides the local position, so only the anchors are looked up again.
    const Rect parent = ParentRect();
    mAnchorPoint = AnchorPoint(parent);
    // With equal anchors the size is the delta alone, whatever the parent.
    if (mAnchorMin != mAnchorMax) Resize(parent);
}

Rect RectTransform::ParentRect() const {
    const SceneObject* parent = Object().Parent();
    const RectTransform* rect = parent != nullptr ? parent->Get<RectTransform>() : nullptr;
    return rect != nullptr ? rect->LocalRect() : Rect{};
}

Vec2 RectTransform::AnchorPoint(const Rect& parent) const {
    // The pivot picks a point between the anchors: in a parent from -100 to 100, anchors 0 and 1
    // with pivot 0.25 give -50.
    return parent.Min() + parent.Size() * glm::mix(mAnchorMin, mAnchorMax, mPivot);
}

void RectTransform::FollowParent() {
    const Rect parent = ParentRect();
    if (const Vec2 anchorPoint = AnchorPoint(parent); anchorPoint != mAnchorPoint) {
        // Must be read while `mAnchorPoint` still holds the old value, from which the distance is
        // measured.
        const Vec2 position = AnchoredPosition();
        mAnchorPoint = anchorPoint;
        SetAnchoredPosition(position);
    }
    Resize(parent);
}

void RectTransform::Resize(const Rect& parent) {
    mSize = parent.Size() * (mAnchorMax - mAnchorMin) + mSizeDelta;
    // Children follow even if the size is unchanged, since a new pivot moves `LocalRect` too. A
    // child without a rectangle ends the walk on its branch.
    for (const SceneObject* child : Object().Children()) {
        if (auto* rect = child->Get<RectTransform>()) rect->FollowParent();
    }
}

}  // namespace engine
