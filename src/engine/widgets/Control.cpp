/*
 * Looks up the object's rectangle when added, creating it if needed.
 */
#include "engine/widgets/Control.h"

#include "engine/widgets/RectTransform.h"

namespace engine {

void Control::OnAdded() {
    mRect = &RectTransform::Of(Object());
}

}  // namespace engine
