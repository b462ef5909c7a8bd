#include "engine/widgets/ScrollView.h"

#include "engine/widgets/RectTransform.h"

namespace engine {
namespace {

/// The share of the remaining way that a glide covers in a frame.
constexpr float kGlideShare = 0.16f;
/// A glide starts at the speed of the fling when its goal lies this many seconds of that speed ahead.
constexpr float kFlingSeconds = Clock::kFrame / kGlideShare * 1.6f;
constexpr float kArrival = 0.25f;
/// How much of the finger's movement the content follows beyond an end.
constexpr float kOverpull = 0.35f;
/// The weight of the latest frame in the measured speed.
constexpr float kSpeedShare = 0.4f;
constexpr float kWheelStep = 90.0f;

}  // namespace

float ScrollView::NormalizedPosition() const {
    const float range = Range();
    return range > 0.0f ? Offset() / range : 0.0f;
}

void ScrollView::SetNormalizedPosition(float position) {
    mGoal.reset();
    mSpeed = 0.0f;
    const float offset = position * Range();
    mGrip += offset - Offset();
    SetOffset(offset);
}

void ScrollView::GlideTo(float position) {
    mGoal = Clamp01(position) * Range();
}

void ScrollView::OnPress(Vec2 point) {
    mHeld = true;
    mGoal.reset();
    mSpeed = 0.0f;
    mGrip = Offset() - FingerOffset(point);
}

void ScrollView::OnHold(Vec2 point) {
    const float wanted = mGrip + FingerOffset(point);
    const float within = std::clamp(wanted, 0.0f, Range());
    const float offset = within + (wanted - within) * kOverpull;
    mSpeed += ((offset - Offset()) / Clock::UnscaledDelta() - mSpeed) * kSpeedShare;
    SetOffset(offset);
}

void ScrollView::OnRelease(bool /*over*/) {
    mHeld = false;
    mGoal = RestingPlace(Offset() + mSpeed * kFlingSeconds);
}

void ScrollView::OnWheel(float notches) {
    if (mHeld) return;
    const float step = snapCells > 1 ? Range() / static_cast<float>(snapCells - 1) : kWheelStep;
    // A touchpad sends fractions of a notch, which snapping would round away.
    if (snapCells > 1) notches = std::copysign(std::ceil(std::abs(notches)), notches);
    mGoal = RestingPlace(mGoal.value_or(Offset()) - notches * step);
}

void ScrollView::OnFrame() {
    if (mHeld) return;
    const float offset = Offset();
    // The content may have shrunk.
    const float goal = std::clamp(mGoal.value_or(offset), 0.0f, Range());
    if (std::abs(goal - offset) > kArrival) {
        mGoal = goal;
        SetOffset(offset + (goal - offset) * kGlideShare);
    } else if (mGoal) {
        mGoal.reset();
        SetOffset(goal);
    }
}

float ScrollView::Range() const {
    const Vec2 excess = content->Size() - GetRect().Size();
    return std::max(axis == Axis::Horizontal ? excess.x : excess.y, 0.0f);
}

float ScrollView::Offset() const {
    const Vec2 position = content->Object().GetTransform().LocalPosition();
    const Rect view = GetRect().LocalRect();
    const Rect inner = content->LocalRect();
    return axis == Axis::Horizontal ? view.x - (position.x + inner.x)
                                    : position.y + inner.Max().y - view.Max().y;
}

void ScrollView::SetOffset(float offset) {
    const float shift = offset - Offset();
    Transform& transform = content->Object().GetTransform();
    transform.SetLocalPosition(transform.LocalPosition() + (axis == Axis::Horizontal
                                                                ? Vec3(-shift, 0.0f, 0.0f)
                                                                : Vec3(0.0f, shift, 0.0f)));
}

float ScrollView::FingerOffset(Vec2 point) const {
    const Vec3 local = Object().GetTransform().PointToLocal({point, 0.0f});
    return axis == Axis::Horizontal ? -local.x : local.y;
}

float ScrollView::RestingPlace(float offset) const {
    const float range = Range();
    offset = std::clamp(offset, 0.0f, range);
    if (snapCells < 2 || range <= 0.0f) return offset;
    const float cell = range / static_cast<float>(snapCells - 1);
    return std::round(offset / cell) * cell;
}

}  // namespace engine
