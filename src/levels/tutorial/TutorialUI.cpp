/*
 * Rewrites the panel's texts on each frame while it is active, so a new index or language needs no
 * further call.
 */
#include "levels/tutorial/TutorialUI.h"

#include "engine/widgets/Text.h"
#include "progress/LocalText.h"

namespace brimblet {

void TutorialUI::SetActive(bool value) {
    root->SetActive(value);
    // Hiding resets this too, so set the stage after this call.
    currentIndex = 0;
}

void TutorialUI::OnFrame() {
    if (!root->ActiveSelf()) return;
    const LocalText& texts = LocalText::Ins();
    tutorialTitleText->SetText(texts.TutorialTitle);
    tutorialText->SetText(texts.TutorialDescription.at(static_cast<std::size_t>(currentIndex)));
}

}  // namespace brimblet
