/*
 * Show and Hide only set a target; each frame moves the stored ratio towards it and sizes the
 * panel by the square root.
 */
#include "ui/DrawerUIBase.h"

#include "engine/widgets/RectTransform.h"
#include "utility/QyvMath.h"

namespace brimblet {

void DrawerUIBase::OnFrame() {
    if (currentRootWidthRatio != targetRootWidthRatio) {
        currentRootWidthRatio =
            QyvMath::DeltaPlus(currentRootWidthRatio, targetRootWidthRatio, rootAnimSpeed * Clock::Delta());
        const float width = mRectTransform()->Width() * ratio();
        // At a stored ratio of 0.25 and a full width of 400, the width is 200 and x is 100.
        DrawerUIRoot->SetAnchoredPosition({width * 0.5f, DrawerUIRoot->AnchoredPosition().y}).SetWidth(width);
    }
    // A closing panel stays active until its ratio reaches 0.
    const bool shown = currentRootWidthRatio > 0.0f || targetRootWidthRatio > 0.0f;
    if (shown != DrawerUIRoot->Object().ActiveSelf()) DrawerUIRoot->Object().SetActive(shown);
}

}  // namespace brimblet
