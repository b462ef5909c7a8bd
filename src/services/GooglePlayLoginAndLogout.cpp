/*
 * Sets a sign-in button's text afresh each frame, so it follows both the sign-in state and the
 * language, and removes the button's object outside Android.
 */
#include "services/GooglePlayLoginAndLogout.h"

#include "engine/widgets/Text.h"
#include "progress/LocalText.h"
#include "services/SDKLinker.h"

namespace brimblet {

void GooglePlayLoginAndLogout::OnStart() {
#ifdef __ANDROID__
    buttonText->SetText(LocalText::Ins().Login);
#else
    Object().Destroy();
#endif
}

void GooglePlayLoginAndLogout::OnFrame() {
    const LocalText& texts = LocalText::Ins();
    buttonText->SetText(SDKLinker::SocialLinker::HasAuthed() ? texts.Logout : texts.Login);
}

}  // namespace brimblet
