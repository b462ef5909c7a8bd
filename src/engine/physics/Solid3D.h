#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// The three-dimensional components are plain data: nothing simulates them.
namespace engine {

class Body3D final : public Component {
public:
    Vec3 velocity{0.0f};
    float mass = 1.0f;
    bool kinematic = false;
};

class BoxCollider3D final : public Component {
public:
    Vec3 center{0.0f};
    Vec3 size{1.0f};
};

class SphereCollider3D final : public Component {
public:
    Vec3 center{0.0f};
    float radius = 0.5f;
};

class ConstantForce3D final : public Component {
public:
    Vec3 force{0.0f};
};

}  // namespace engine
