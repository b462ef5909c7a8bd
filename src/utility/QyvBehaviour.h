#pragma once

#include <memory>
#include <tuple>

#include "engine/scene/Behaviour.h"
#include "utility/ComponentAccessors.h"

namespace brimblet {

/// Base of the game's behaviours: adds cached access to the components of its own object.
class QyvBehaviour : public Behaviour, public ComponentAccessors<QyvBehaviour> {
public:
    /// The common components of an object; a field is null where the object has none.
    struct CompSet {
        Transform* transform = nullptr;
        Body3D* rigidBody = nullptr;
        Body* rigidBody2d = nullptr;
        BoxCollider3D* boxCollider = nullptr;
        BoxCollider* boxCollider2d = nullptr;
        SphereCollider3D* sphereCollider = nullptr;
        CircleCollider* circleCollider2d = nullptr;
        ConstantForce3D* constantForce = nullptr;
        ConstantForce* constantForce2d = nullptr;
        ParticleSystem* particleSystem = nullptr;
        SpriteRenderer* spriteRenderer = nullptr;
        MeshRenderer* meshRenderer = nullptr;
        RectTransform* rectTransform = nullptr;
        Image* image = nullptr;
        engine::Text* text = nullptr;
        Button* button = nullptr;

        auto Fields() {
            return std::tie(transform, rigidBody, rigidBody2d, boxCollider, boxCollider2d, sphereCollider,
                            circleCollider2d, constantForce, constantForce2d, particleSystem, spriteRenderer,
                            meshRenderer, rectTransform, image, text, button);
        }
    };

    /// Filled on first use and never refreshed.
    const CompSet& Comp() const;

private:
    mutable std::unique_ptr<CompSet> _comp;
};

}  // namespace brimblet
