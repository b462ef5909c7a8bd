/*
 * Shifts its object down from a remembered rest position and back.
 */
#include "ui/ButtonChildFollow.h"

#include "engine/widgets/Button.h"

namespace brimblet {

void ButtonChildFollow::OnStart() {
    if (!originallocalPosition) originallocalPosition = Object().GetTransform().LocalPosition();
}

void ButtonChildFollow::Sink(float depth) {
    if (targetButton && !targetButton->Interactable()) return;
    Transform& transform = Object().GetTransform();
    const Vec2 rest = originallocalPosition.value_or(transform.LocalPosition());
    // Stored here too, so that a press before OnStart does not make the sunk position the rest.
    // With rest.y 10 and depth 4, repeated presses all give 6.
    originallocalPosition = rest;
    transform.SetLocalPosition({rest.x, rest.y - depth, 0.0f});
}

}  // namespace brimblet
