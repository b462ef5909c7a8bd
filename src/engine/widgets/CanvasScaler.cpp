/*
 * Sets the scale factor once, when added: a canvas 1704 pixels high gets 1.5.
 */
#include "engine/widgets/CanvasScaler.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Canvas.h"

namespace engine {

void CanvasScaler::OnAdded() {
    if (auto* canvas = Object().Get<Canvas>())
        canvas->SetScaleFactor(canvas->PixelSize().y / kReferenceHeight);
}

}  // namespace engine
