#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// A widget's rectangle. Its pivot stands at the object's local position, which may be written directly, and
/// it is scaled and turned with the object. Anchors are shares of the parent's rectangle, from (0, 0) at the
/// bottom left to (1, 1): the widget keeps its distance from them when the parent changes size.
///
/// It starts centred, 100 by 100. Give a parent its rectangle before its children; widgets add one to their
/// object if it has none.
class RectTransform final : public Component {
public:
    /// The object's rectangle, which is added if there is none.
    static RectTransform& Of(SceneObject& object);

    /// Both keep the anchored position and the size delta.
    RectTransform& SetAnchors(Vec2 min, Vec2 max);
    RectTransform& SetPivot(Vec2 pivot);
    Vec2 Pivot() const { return mPivot; }

    /// The pivot's distance from the anchors.
    Vec2 AnchoredPosition() const;
    RectTransform& SetAnchoredPosition(Vec2 position);

    /// How much larger the rectangle is than the span between its anchors.
    Vec2 SizeDelta() const { return mSizeDelta; }
    RectTransform& SetSizeDelta(Vec2 delta);

    Vec2 Size() const { return mSize; }
    float Width() const { return mSize.x; }
    float Height() const { return mSize.y; }
    /// These keep the anchors and the pivot.
    RectTransform& SetSize(Vec2 size);
    RectTransform& SetWidth(float width) { return SetSize({width, mSize.y}); }
    RectTransform& SetHeight(float height) { return SetSize({mSize.x, height}); }

    /// In the object's own space.
    Rect LocalRect() const { return {-mPivot.x * mSize.x, -mPivot.y * mSize.y, mSize.x, mSize.y}; }
    /// The bounds in pixels from the bottom left of whatever the canvas covers.
    Rect ScreenRect() const;
    bool ContainsScreenPoint(Vec2 point) const;

private:
    void OnAdded() override;
    void OnRearranged() override;

    Rect ParentRect() const;
    Vec2 AnchorPoint(const Rect& parent) const;
    void FollowParent();
    void Resize(const Rect& parent);

    Vec2 mAnchorMin{0.5f};
    Vec2 mAnchorMax{0.5f};
    Vec2 mPivot{0.5f};
    Vec2 mSizeDelta{100.0f};
    Vec2 mSize{100.0f};
    /// Where the anchors stood in the parent's space when the widget was last placed.
    Vec2 mAnchorPoint{0.0f};
};

}  // namespace engine
