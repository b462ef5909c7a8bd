/*
 * Derives the label, the padlock and the enabled state from the list's focused entry in every
 * frame, so nothing has to report a scroll or a change of skin. The label comes first, because the
 * padlock shows exactly when the label is empty.
 */
#include "ui/pause/MultiButton.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "progress/LocalText.h"
#include "progress/SkinUnlock.h"
#include "ui/pause/SkinTabRoot.h"

namespace brimblet {

void MultiButton::OnFrame() {
    const LocalText& texts = LocalText::Ins();
    const int index = focus->FocusIndex();
    const bool inUse = index == focus->IndexInUse();
    const bool unlocked = focus->IsUnlocked(index);
    if (inUse || unlocked) {
        text->SetText(inUse ? texts.OnUsing : texts.Use);
    } else if (type == kArtStyle) {
        // The conditions start at style 1, so style 3 reads element 2. Style 0 has none and must
        // never be locked, or `at` throws.
        const int level = SkinUnlock::SceneSkinUnlockCondition.at(index - 1);
        text->SetText(LocalText::Format(texts.SceneUnlockDescription, level));
    } else {
        text->SetText({});
    }
    padlock->SetActive(text->GetText().empty());
    SetInteractable(!inUse && (unlocked || type == kHeroSkin));
}

void MultiButton::SetInteractable(bool interactable) {
    constexpr float kDisabledAlpha = 0.5f;
    const Handle button = mButton();
    // Called in every frame, so the button and the image's alpha are touched only when the state
    // changes.
    if (interactable == button->Interactable()) return;
    button->SetInteractable(interactable);
    Handle(mImage())->SetAlpha(interactable ? 1.0f : kDisabledAlpha);
}

}  // namespace brimblet
