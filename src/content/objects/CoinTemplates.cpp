/*
 * Builds coins and gift cubes, and sets up the scene's coin pool. Pooled and placed coins go
 * through the same BuildCoin and differ just in the component that is added first, so a change
 * there reaches both.
 */
#include "content/objects/CoinTemplates.h"

#include <cmath>

#include "content/look/Effects.h"
#include "content/look/Materials.h"
#include "content/objects/CheckPointArt.h"
#include "content/objects/Pose.h"
#include "content/tower/TowerPieces.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConstantForce.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "levels/tutorial/TutorialObjects.h"
#include "objects/checkpoint/GiftCube.h"
#include "objects/coins/Coin.h"
#include "objects/coins/CoinRagePool.h"
#include "objects/coins/PrefabCenter.h"
#include "utility/Layers.h"

namespace brimblet::content {
namespace {

/// A full sofa and two lucky monsters, all lying about at once.
constexpr int kPoolSize = 64;
constexpr Vec2 kCoinSize{0.2f};
constexpr float kBounce = 0.5f;

/// Turns about its upright axis; its place sets it off from its neighbours.
void Twirl(Transform& face) {
    // Narrowing the face stands in for a real turn. The cosine's size runs from 0 to 1, so the
    // width runs from 0.3 to 1, and a coin is widest about every 0.9 seconds. Coins with the same
    // x + y turn in step.
    constexpr float kRate = 3.5f;
    constexpr float kEdgeOn = 0.3f;
    const Vec3 at = face.Position();
    const float turned = std::abs(std::cos(Clock::Now() * kRate + at.x + at.y));
    face.SetLocalScale({std::lerp(kEdgeOn, 1.0f, turned), 1.0f, 1.0f});
}

void BuildCoin(CoinPickup& coin) {
    SceneObject& object = coin.Object().SetLayer(layers::Coin);
    // The body starts kinematic, so mass, damping, bounce and the constant force have no say in
    // its motion until it is made dynamic.
    object.Add<Body>(BodySettings{.kinematic = true, .mass = 0.5f, .damping = 2.0f});
    object.Add<BoxCollider>(kCoinSize).SetRestitution(kBounce);
    object.Add<ConstantForce>();
    SceneObject& face = object.AddChild("Face");
    coin.mCoinMeshRenderer = AddMesh(face, art::Coin(), materials::Coin());
    // The pose scales the child, and so leaves the coin's collider at its full size.
    face.Add<Pose>([&face] { Twirl(face.GetTransform()); });
    coin.mGetParticle = AddSparkles(object.AddChild("Sparkles"), materials::Coin());
}

// The sparkles start 0.8 above the middle of the cube, which is 0.4 above its top.
void BuildGiftCube(SceneObject& object) {
    MakeRigid(object, Vec2(art::kGiftCubeSize));
    auto& cube = object.Add<GiftCube>();
    cube.meshObject = object.AddChild("Mesh");
    AddMesh(*cube.meshObject, art::GiftCube(), materials::Coin());
    cube.getCoinParticle =
        AddSparkles(object.AddChild("Sparkles", {0.0f, art::kGiftCubeSize, 0.0f}), materials::Coin());
}

}  // namespace

Template PlacedCoinTemplate() {
    return {"Coin", [](SceneObject& object) { BuildCoin(object.Add<TutorialCoin>()); }};
}

Template GiftCubeTemplate() {
    return {"Gift Cube", BuildGiftCube};
}

void AddCoins() {
    SceneObject& coins = World::Create("Coins");
    auto& pool = coins.Add<CoinRagePool>();
    pool.mPoolSize = kPoolSize;
    // The pool gets a way to build coins, not a finished one.
    pool.mSourceUnit = {"Coin", [](SceneObject& object) { BuildCoin(object.Add<Coin>()); }};
    coins.Add<PrefabCenter>().CoinPrefab = PlacedCoinTemplate();
}

}  // namespace brimblet::content
