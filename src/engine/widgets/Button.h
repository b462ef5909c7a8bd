#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Signal.h"
#include "engine/widgets/Control.h"

namespace engine {

/// Clicks when a finger goes down and up on it. It tints itself and its descendants while it is held or
/// disabled, without touching their colours. A disabled button still covers what lies beneath.
class Button final : public Control {
public:
    Color pressedTint{0.84f, 0.84f, 0.88f, 1.0f};
    Color disabledTint{0.72f, 0.72f, 0.76f, 0.7f};

    Signal<> clicked;
    /// Raised only while it is interactable; `pointerUp` also just before a held button is disabled or
    /// hidden.
    Signal<> pointerDown;
    Signal<> pointerUp;

    bool Interactable() const { return mInteractable; }
    void SetInteractable(bool interactable);
    bool IsPressed() const { return mPressed; }
    Color Tint() const;

    /// Makes a click call a method: `button.Bind<&Page::Show>(page, true)`.
    template <auto Method, class Owner, class... Args>
    Button& Bind(Owner& owner, Args... args) {
        clicked.Connect(owner, [&owner, args...] { (owner.*Method)(args...); });
        NameBinding(typeid(owner), Spelling<Method>());
        return *this;
    }
    /// "Page.Show" for the first method bound, for tools; empty if there is none.
    const std::string& BindingName() const { return mBindingName; }

    void OnPress(Vec2 point) override;
    void OnRelease(bool over) override;

private:
    /// The compiler's name for this instance, which ends with the method's.
    template <auto Method>
    static const char* Spelling() {
        return __PRETTY_FUNCTION__;
    }

    void NameBinding(const std::type_info& owner, std::string_view spelling);
    void OnDisable() override { OnRelease(false); }

    std::string mBindingName;
    bool mInteractable = true;
    bool mPressed = false;
};

}  // namespace engine
