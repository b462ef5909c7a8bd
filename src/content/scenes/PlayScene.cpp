#include "content/scenes/PlayScene.h"

#include "content/Sounds.h"
#include "content/look/Tower.h"
#include "content/objects/CoinTemplates.h"
#include "content/objects/ProjectileTemplates.h"
#include "content/tower/TowerPieces.h"
#include "engine/scene/World.h"
#include "hero/BigBridge.h"
#include "hero/GameProcess.h"
#include "hero/level/Wall.h"
#include "progress/CoinSave.h"
#include "progress/SkinUnlock.h"

namespace brimblet::content {
namespace {

/// The walls are centred on the newest segment, and must reach well past the oldest.
constexpr float kWallHeight = 12 * BigBridge::SINGLE_LEVEL_HEIGHT;
constexpr Vec2 kGroundSize{2 * kShaftHalfWidth, 8.0f};
/// The ground is drawn as a passed line, with room for the level number between it and the foundation.
constexpr float kLineY = -0.3f;
constexpr float kFoundationTop = -2.0f;

/// A stepped arch between the walls, which leaves the touch buttons the sky to stand against.
void AddFoundation(SceneObject& object) {
    constexpr float kCourse = 0.5f;
    AddBlockLook(object.AddChild("Span", {0.0f, -kCourse / 2, 0.0f}), {kGroundSize.x, kCourse});
    float y = -kCourse / 2;
    for (const float reach : {2.0f, 1.0f, 0.5f}) {
        y -= kCourse;
        for (const float side : {-1.0f, 1.0f}) {
            const float x = side * (kShaftHalfWidth - reach / 2);
            AddBlockLook(object.AddChild("Corbel", {x, y, 0.0f}), {reach, kCourse});
        }
    }
}

}  // namespace

void AddShaft() {
    SceneObject& wall = World::Create("Wall");
    wall.Add<Wall>();
    AddShaftWalls(wall, kWallHeight);

    SceneObject& ground = World::Create("Ground");
    MakeRigid(ground.AddChild("Floor", {0.0f, kFloorTop - kGroundSize.y / 2, 0.0f}), kGroundSize);
    AddPassedLineLook(ground.AddChild("Line", {0.0f, kLineY, 0.0f}));
    AddFoundation(ground.AddChild("Foundation", {0.0f, kFoundationTop, 0.0f}));
}

void AddRoundState() {
    World::Create("GameProcess").Add<GameProcess>();
}

void AddPlayServices() {
    AddMusic();
    AddSoundPools();
    AddBulletPool();
    AddCoins();
    SceneObject& record = World::Create("Record");
    record.Add<CoinSave>();
    record.Add<SkinUnlock>();
}

}  // namespace brimblet::content
