/*
 * Finds what lies under a finger and ties the finger to the control it pressed. A new finger
 * searches the canvases from the top and may start a grip; its later phases look that grip up by
 * finger id, so sliding off a control does not by itself lose the finger. A finger that gained no
 * grip when it began is ignored from then on. The wheel keeps no state here and goes to the view
 * under the pointer.
 */
#include "engine/widgets/Pointers.h"

#include <vector>

#include "engine/platform/Input.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"

namespace engine::Pointers {
namespace {

/// How far a finger moves, in the scroll view's units, before a press on a button inside becomes a drag.
constexpr float kDragThreshold = 14.0f;

struct Grip {
    std::int64_t finger = 0;
    Handle<Control> control;
    Vec2 start{0.0f};
};

std::vector<Grip> gGrips;

bool TakesTouches(const SceneObject& object) {
    const auto* control = object.Get<Control>();
    const auto* graphic = object.Get<Graphic>();
    return (control != nullptr && control->IsLive()) ||
           (graphic != nullptr && graphic->blocksTouches && graphic->IsLive());
}

// Later siblings and descendants are drawn on top, so children are tried last to first and before
// their parent. A point outside a clipping view rules out its whole subtree.
SceneObject* Search(SceneObject& object, Vec2 point) {
    if (!object.IsActive()) return nullptr;
    const auto* view = object.Get<ScrollView>();
    if (view != nullptr && view->clips && !view->GetRect().ContainsScreenPoint(point)) return nullptr;
    for (auto child = object.Children().rbegin(); child != object.Children().rend(); ++child) {
        if (SceneObject* found = Search(**child, point)) return found;
    }
    return TakesTouches(object) && object.Get<RectTransform>()->ContainsScreenPoint(point) ? &object
                                                                                           : nullptr;
}

template <class T>
T* LiveAt(Vec2 point) {
    const SceneObject* object = ObjectAt(point);
    T* found = object != nullptr ? object->GetInParents<T>() : nullptr;
    // Only the nearest `T` counts: if it is not live, the search does not go on to one further up.
    return found != nullptr && found->IsLive() ? found : nullptr;
}

bool IsHeld(const Control* control) {
    return std::any_of(gGrips.begin(), gGrips.end(),
                       [control](const Grip& grip) { return grip.control == control; });
}

void Press(const Finger& finger) {
    auto* control = LiveAt<Control>(finger.position);
    if (control == nullptr || IsHeld(control)) return;
    gGrips.push_back({finger.id, control, finger.position});
    control->OnPress(finger.position);
}

void Hold(Grip& grip, Vec2 point) {
    auto* view = grip.control->Object().GetInParents<ScrollView>();
    // The threshold is scaled to pixels: at a scale of 1.5 the finger must move more than 21. Once
    // the view is held the test fails, so it is not pressed again.
    if (view != nullptr && view->IsLive() && !IsHeld(view) &&
        Distance(point, grip.start) > kDragThreshold * view->Object().GetTransform().Scale().x) {
        grip.control->OnRelease(false);
        grip.control = view;
        // Pressing at the original point lets the content catch up with the distance already
        // moved.
        view->OnPress(grip.start);
    }
    grip.control->OnHold(point);
}

void Continue(const Finger& finger) {
    const auto grip = std::find_if(gGrips.begin(), gGrips.end(),
                                   [&finger](const Grip& each) { return each.finger == finger.id; });
    if (grip == gGrips.end()) return;
    Control* control = grip->control.Get();
    if (finger.IsDown() && control != nullptr && control->IsLive()) {
        Hold(*grip, finger.position);
        return;
    }
    // Dropped before the callback, so that the control no longer counts as held when it is told.
    gGrips.erase(grip);
    if (control != nullptr)
        control->OnRelease(!finger.cancelled && LiveAt<Control>(finger.position) == control);
}

}  // namespace

SceneObject* ObjectAt(Vec2 point) {
    const std::vector<Canvas*>& canvases = Canvas::Sorted();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (!(*canvas)->IsOnScreen()) continue;
        if (SceneObject* found = Search((*canvas)->Object(), point)) return found;
    }
    return nullptr;
}

void Dispatch() {
    for (const Finger& finger : Input::Fingers()) {
        if (finger.fromKey) continue;
        if (finger.phase == Finger::Phase::Began) {
            Press(finger);
        } else {
            Continue(finger);
        }
    }
    // Horizontal notches are subtracted because a positive sum moves a view toward position 0.
    if (const float notches = Input::Wheel().y - Input::Wheel().x; notches != 0.0f) {
        if (auto* view = LiveAt<ScrollView>(Input::PointerPosition())) view->OnWheel(notches);
    }
}

}  // namespace engine::Pointers
