/*
 * Tracks one press from finger down to release and raises the button's signals.
 */
#include "engine/widgets/Button.h"

#include "engine/core/TypeName.h"

namespace engine {

void Button::SetInteractable(bool interactable) {
    // Released while still interactable, so that a held button raises pointerUp but no click.
    if (!interactable) OnRelease(false);
    mInteractable = interactable;
}

Color Button::Tint() const {
    if (!mInteractable) return disabledTint;
    return mPressed ? pressedTint : Color::White();
}

void Button::OnPress(Vec2 /*point*/) {
    if (!mInteractable) return;
    mPressed = true;
    pointerDown.Emit();
}

void Button::OnRelease(bool over) {
    if (!mPressed) return;
    // Cleared before the signals: a handler that disables the button comes back here and must not
    // raise pointerUp twice.
    mPressed = false;
    pointerUp.Emit();
    if (over) clicked.Emit();
}

void Button::NameBinding(const std::type_info& owner, std::string_view spelling) {
    if (!mBindingName.empty()) return;
    // From a spelling that ends in "Page::Show]" this keeps "Show]", and the cut below leaves
    // "Show".
    spelling.remove_prefix(spelling.rfind(':') + 1);
    mBindingName = TypeName(owner) + '.' + std::string(spelling.substr(0, spelling.find_first_of("]()")));
}

}  // namespace engine
