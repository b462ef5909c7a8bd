/*
 * Each late frame, copies the focused cell's position, sprite, material and eye onto a picture in
 * the row, so a change of focus needs no event.
 */
#include "content/panels/FocusThumbnail.h"

#include "engine/widgets/Image.h"
#include "ui/pause/ScrollUnit.h"
#include "ui/pause/SkinImage.h"
#include "ui/pause/SkinTabRoot.h"

namespace brimblet::content {

void FocusThumbnail::OnLateFrame() {
    ScrollUnit& cell = *list->unitArray[list->FocusIndex()];
    picture->Object().GetTransform().SetLocalPosition(cell.PoolPosition());
    picture->SetSprite(cell.mImage()->GetSprite());
    picture->SetMaterial(cell.mImage()->GetMaterial());

    const Handle<SceneObject>& cellEye = cell.Object().Get<SkinImage>()->eye;
    eye->SetEnabled(cellEye && cellEye->ActiveSelf());
    // A hidden eye still passes on its sprite; only a missing one is skipped.
    if (cellEye) eye->SetSprite(cellEye->Get<Image>()->GetSprite());
}

}  // namespace brimblet::content
