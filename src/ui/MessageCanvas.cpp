/*
 * Drives the banner and its text from one ratio, which ShowMessage, Hide and the key only give a
 * target.
 */
#include "ui/MessageCanvas.h"

#include "engine/platform/Input.h"
#include "engine/widgets/Text.h"
#include "ui/UIFlyIn.h"

namespace brimblet {

void MessageCanvas::ShowMessage(std::string_view msg) {
    constexpr float kShownSeconds = 3.0f;
    msgText->SetText(msg);
    showAnimRaito.SetTargetRatio(1.0f);
    After(kShownSeconds, &MessageCanvas::Hide);
}

void MessageCanvas::OnFrame() {
    constexpr float kBodyFrom = 0.1f;
    constexpr float kTextFrom = 0.6f;
    const float shown = showAnimRaito.Value(Clock::Delta());
    msgFlyIn->SetVisable(shown > kBodyFrom);
    // The higher threshold brings the text in after the banner and takes it out first: at 0.3 only
    // the banner is in.
    textFlyIn->SetVisable(shown > kTextFrom);
    if (Input::KeyWentDown(Key::B))
        showAnimRaito.SetTargetRatio(showAnimRaito.TargetRatio() == 1.0f ? 0.0f : 1.0f);
}

}  // namespace brimblet
