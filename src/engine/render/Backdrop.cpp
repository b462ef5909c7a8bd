/*
 * Hands its material to the painter as a candidate for the backdrop.
 */
#include "engine/render/Backdrop.h"

#include "engine/render/paint/Painter.h"

namespace engine {

void Backdrop::Draw(Painter& painter) {
    painter.OfferBackdrop(MaterialOrPlain());
}

}  // namespace engine
