/*
 * Puts one question at a time and passes the reply to a stored callback. The buttons take the back
 * key's entry off the stack before they answer, while that entry answers by itself.
 */
#include "ui/menu/QuitDialog.h"

#include "hero/BigBridge.h"
#include "ui/UIStack.h"

namespace brimblet {

void QuitDialog::Show(Callback<bool> answer) {
    if (root->ActiveSelf()) return;
    mAnswer = std::move(answer);
    root->SetActive(true);
    UIStack::Ins->Push({*this, [this] { Answer(false); }});
}

void QuitDialog::Quit() {
    Click(true);
}

void QuitDialog::Stay() {
    Click(false);
}

void QuitDialog::Click(bool quit) {
    BigBridge::Audio::ButtonClick();
    UIStack::Ins->PurePop();
    Answer(quit);
}

void QuitDialog::Answer(bool quit) {
    root->SetActive(false);
    // The member is emptied before the call, so a callback that opens the dialog again does not
    // lose its new answer.
    std::exchange(mAnswer, {})(quit);
}

}  // namespace brimblet
