#include "engine/widgets/ParticleGraphic.h"

#include "engine/render/Overlay.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void ParticleGraphic::Draw(Overlay& overlay, Color /*tint*/) {
    const Transform& transform = Object().GetTransform();
    overlay.DrawParticles(*mParticles, transform.Position(), scale * transform.Scale().y);
}

void ParticleGraphic::OnAdded() {
    Graphic::OnAdded();
    mParticles = Object().Get<ParticleRenderer>();
    mParticles->inInterface = true;
    // A canvas's world is measured in pixels, the particles in units of their own.
    Object().Get<ParticleSystem>()->settings.worldSpace = false;
}

}  // namespace engine
