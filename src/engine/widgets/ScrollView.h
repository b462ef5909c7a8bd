#pragma once

#include <optional>

#include "engine/widgets/Control.h"

namespace engine {

/// A window on a larger child, which is dragged, flung or wheeled along one axis, on unscaled time. A drag
/// that starts on a button inside takes the finger from it.
class ScrollView final : public Control {
public:
    enum class Axis { Horizontal, Vertical };

    Axis axis = Axis::Horizontal;
    /// A child of this object; the view writes its local position along the axis.
    Handle<RectTransform> content;
    /// Whether descendants are hidden, and out of reach, beyond the view's rectangle.
    bool clips = true;
    /// With two or more, the content comes to rest at one of this many evenly spaced positions, and a notch
    /// of the wheel moves it by one.
    int snapCells = 0;

    /// 0 shows the content's left or top end, 1 the other; beyond them while it is pulled past an end.
    float NormalizedPosition() const;
    /// Also stops it.
    void SetNormalizedPosition(float position);
    /// Moves there smoothly.
    void GlideTo(float position);

    void OnPress(Vec2 point) override;
    void OnHold(Vec2 point) override;
    void OnRelease(bool over) override;
    /// Positive notches move toward position 0.
    void OnWheel(float notches);

private:
    void OnFrame() override;

    // Offsets are in the view's units from position 0.
    float Range() const;
    float Offset() const;
    void SetOffset(float offset);
    float FingerOffset(Vec2 point) const;
    float RestingPlace(float offset) const;

    bool mHeld = false;
    /// The content's offset less the finger's, when the drag began.
    float mGrip = 0.0f;
    float mSpeed = 0.0f;
    std::optional<float> mGoal;
};

}  // namespace engine
