/*
 * Keeps a line of UTF-8 text and a caret, edits both from the frame's input while focused, and
 * mirrors them into the label. A focused frame runs in order: editing keys, loss of focus, typed
 * text, then redisplay. The caret is a byte index that must stay at the start of a character or at
 * the end of the text, which the two stepping helpers see to.
 */
#include "engine/widgets/InputField.h"

#include "engine/platform/Input.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"

namespace engine {
namespace {

constexpr float kBlinkPeriod = 1.0f;

// UTF-8 continuation bytes have the form 10xxxxxx; any other byte begins a character.
bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

bool IsControlCharacter(char byte) {
    return static_cast<unsigned char>(byte) < ' ' || byte == '\x7F';
}

std::size_t NextCharacter(std::string_view text, std::size_t index) {
    if (index < text.size()) ++index;
    while (index < text.size() && !StartsCharacter(text[index])) ++index;
    return index;
}

std::size_t PreviousCharacter(std::string_view text, std::size_t index) {
    if (index > 0) --index;
    while (index > 0 && !StartsCharacter(text[index])) --index;
    return index;
}

}  // namespace

void InputField::SetText(std::string_view text) {
    // Copied first because `text` may view `mText` itself, which is about to be cleared.
    const std::string wanted(text);
    mText.clear();
    mCaret = 0;
    Insert(wanted);
    Show();
}

void InputField::SetFocus(bool focused) {
    if (focused == mFocused) return;
    mFocused = focused;
    mCaret = mText.size();
    mBlinkStart = Clock::UnscaledNow();
    Input::SetTextFocus(focused, GetRect().ScreenRect());
    Show();
}

void InputField::OnPress(Vec2 /*point*/) {
    SetFocus(true);
}

void InputField::OnFrame() {
    if (!mFocused) return;
    // Keys belong to the input method while it composes.
    if (Input::Composition().empty()) Edit();
    const bool touchedElsewhere =
        Input::PointerWentDown() && !GetRect().ContainsScreenPoint(Input::Pointer()->position);
    if (touchedElsewhere || Input::KeyWentDown(Key::Return)) SetFocus(false);

    if (!Input::Text().empty()) {
        // Insertion can only lengthen the text, so an equal size means that the limit or the
        // control filter dropped everything.
        const std::size_t before = mText.size();
        Insert(Input::Text());
        if (mText.size() != before) changed.Emit(mText);
    }
    Show();
}

void InputField::Insert(std::string_view typed) {
    auto length = static_cast<std::size_t>(std::count_if(mText.begin(), mText.end(), StartsCharacter));
    while (!typed.empty() && (characterLimit == 0 || length < characterLimit)) {
        // Taken whole, so the limit never splits a character: with one place left, one of three
        // bytes still goes in complete.
        const std::string_view character = typed.substr(0, NextCharacter(typed, 0));
        typed.remove_prefix(character.size());
        if (IsControlCharacter(character.front())) continue;
        mText.insert(mCaret, character);
        mCaret += character.size();
        ++length;
    }
    mBlinkStart = Clock::UnscaledNow();
}

void InputField::Edit() {
    const std::size_t caretBefore = mCaret;
    if (Input::KeyTyped(Key::Left)) mCaret = PreviousCharacter(mText, mCaret);
    if (Input::KeyTyped(Key::Right)) mCaret = NextCharacter(mText, mCaret);
    if (Input::KeyTyped(Key::Home)) mCaret = 0;
    if (Input::KeyTyped(Key::End)) mCaret = mText.size();

    // Delete and Backspace share one erase from the caret to `end`. With the caret at 2 in "abcd",
    // Delete erases 2 to 3 and Backspace 1 to 2; `end` must be fixed before Backspace moves the
    // caret.
    const std::size_t end = Input::KeyTyped(Key::Delete) ? NextCharacter(mText, mCaret) : mCaret;
    if (Input::KeyTyped(Key::Backspace)) mCaret = PreviousCharacter(mText, mCaret);
    if (mCaret != caretBefore) mBlinkStart = Clock::UnscaledNow();
    if (end == mCaret) return;
    mText.erase(mCaret, end - mCaret);
    changed.Emit(mText);
}

void InputField::Show() {
    if (!label) return;
    const std::string_view composing = mFocused ? Input::Composition() : std::string_view();
    if (composing.empty()) {
        label->SetText(mText);
    } else {
        label->SetText(std::string(mText).insert(mCaret, composing));
    }
    if (placeholder) placeholder->SetEnabled(label->GetText().empty());
    if (!caret) return;
    // Edits reset the start, so the caret shows for half a period after each.
    const float phase = std::fmod(Clock::UnscaledNow() - mBlinkStart, kBlinkPeriod);
    caret->SetEnabled(mFocused && phase < kBlinkPeriod * 0.5f);
    if (!mFocused) return;
    const Rect block = label->Block();
    // The caret stands after the composed text, which is in the label but not in `mText`.
    const float x = block.x + label->Layout().CaretX(mCaret + composing.size());
    caret->Object().GetTransform().SetLocalPosition({x, block.Center().y, 0.0f});
}

}  // namespace engine
