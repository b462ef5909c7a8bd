#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/widgets/Control.h"

namespace engine {

class Graphic;
class Text;

/// One line of editable text. A touch gives it the focus; Return or a touch elsewhere ends that.
/// While it has the focus, letters go to it alone.
class InputField final : public Control {
public:
    /// Shows the text, with what the input method is still composing.
    Handle<Text> label;
    /// Enabled while there is nothing to show. Optional.
    Handle<Graphic> placeholder;
    /// A thin child of the label, which the field moves and blinks. Optional.
    Handle<Graphic> caret;
    /// In characters; 0 sets no limit.
    std::size_t characterLimit = 0;

    /// Raised by the player's edits, not by `SetText`.
    Signal<const std::string&> changed;

    const std::string& GetText() const { return mText; }
    void SetText(std::string_view text);

    bool HasFocus() const { return mFocused; }
    void SetFocus(bool focused);

    void OnPress(Vec2 point) override;

private:
    void OnStart() override { Show(); }
    void OnFrame() override;
    void OnDisable() override { SetFocus(false); }

    void Insert(std::string_view typed);
    void Edit();
    void Show();

    std::string mText;
    /// A byte index into the text.
    std::size_t mCaret = 0;
    bool mFocused = false;
    float mBlinkStart = 0.0f;
};

}  // namespace engine
