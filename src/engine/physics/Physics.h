#pragma once

#include <chrono>
#include <limits>
#include <span>

#include "engine/core/Math.h"
#include "engine/scene/Labels.h"

namespace engine {

class Collider;
class SceneObject;

struct Ray {
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    Vec2 origin{0.0f};
    /// Of any length but zero.
    Vec2 direction{0.0f};
    float length = kUnlimited;
    LayerMask layers = kAllLayers;
    bool seesTriggers = false;
};

/// The pointers hold until the end of the frame.
struct RayHit {
    /// The object that carries the collider.
    SceneObject* object = nullptr;
    Collider* collider = nullptr;
    Vec2 point{0.0f};
    Vec2 normal{0.0f};
    float distance = 0.0f;
};

/// 2D physics in the x-y plane. It steps once a frame while game time runs, and then reports the contacts.
namespace Physics {

inline constexpr float kGravity = -9.81f;

/// Fills `hits` with the nearest hits, nearest first, and returns the filled part. A ray that starts inside
/// a collider hits it at its origin.
std::span<RayHit> CastRay(const Ray& ray, std::span<RayHit> hits);

/// Every layer meets every other until told otherwise. Set these before the colliders exist.
void SeparateAllLayers();
/// Lets `layer` meet each of `others`, both ways.
void LetLayersMeet(Layer layer, LayerMask others);
bool LayersMeet(Layer a, Layer b);

/// The time that the solver itself has taken so far, without this module's own work.
std::chrono::nanoseconds SolverTime();

}  // namespace Physics

}  // namespace engine
