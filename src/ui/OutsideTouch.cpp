/*
 * Looks through the fingers each frame and stops at the first match, so two that land together are
 * reported once.
 */
#include "ui/OutsideTouch.h"

#include "engine/platform/Input.h"
#include "engine/widgets/Pointers.h"

namespace brimblet {

void OutsideTouch::OnFrame() {
    for (const Finger& finger : Input::Fingers()) {
        if (finger.phase == Finger::Phase::Began && Pointers::ObjectAt(finger.position) == &Object()) {
            return touched();
        }
    }
}

}  // namespace brimblet
