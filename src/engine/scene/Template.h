#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

/// A recipe for an object: `build` gets an empty one, already named and placed, and gives it its
/// components and children. Templates that the rules load by path are in `Resources<Template>`.
struct Template {
    std::string name;
    std::function<void(SceneObject&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

/// Where a new object stands: relative to `parent`, or in the world without one.
struct Placement {
    Vec3 position{0.0f};
    Vec3 angles{0.0f};
    SceneObject* parent = nullptr;
};

/// Builds an object. It is awake when this returns, unless a scene or another template is being built:
/// then it wakes with that.
SceneObject& Spawn(const Template& source, const Placement& placement = {});

}  // namespace engine
