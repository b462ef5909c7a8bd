#pragma once

#include <memory>

#include "engine/core/Signal.h"
#include "utility/QyvBehaviour.h"

namespace engine {
class Material;
}

namespace brimblet {

/// A column that lifts the hero. The lift is the hero's own work; the field has the shape, and a beam that
/// scrolls faster while it is in use.
class AntiGravityField : public QyvBehaviour {
public:
    static constexpr float MIN_SPEED = 1.0f;
    static constexpr float MAX_SPEED = 10.0f;

    /// Hands every live field the beam material of a new art style.
    static inline Signal<std::shared_ptr<Material>> StyleChange;

    /// Called once by a builder, after it has placed the object on the first cell of a mover's track.
    void Init(Vec3 endPointLocalPosition);
    /// Called in every frame that the hero spends inside.
    void OnHeroStay();

private:
    /// Frames for which the beam stays fast without word from the hero, whichever of the two steps first.
    static constexpr int kHoldFrames = 2;

    void OnWake() override;
    void OnFrame() override;

    void _StyleChange(const std::shared_ptr<Material>& mat);
    void FitBeamMaterial();

    float offset = 0.0f;
    float speed = MIN_SPEED;
    float targetSpeed = MIN_SPEED;
    int count = kHoldFrames;
};

}  // namespace brimblet
