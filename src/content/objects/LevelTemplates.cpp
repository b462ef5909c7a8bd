#include "content/objects/LevelTemplates.h"

#include "content/objects/Movers.h"
#include "content/tower/TowerPieces.h"

namespace brimblet::content {

SegmentTemplates LevelTemplates() {
    SegmentTemplates templates;
    templates.MovementPrefab = MoverTemplates();
    templates.RigidPrefab = RigidBlockTemplate();
    templates.PushPrefab = PushBlockTemplate();
    // WIRE(monsters): MonsterPrefab, NailPrefab, GunPrefab; then add the builder in GameScene.cpp

    templates.levelLinePrefab = LevelLineTemplate();
    // WIRE(CheckPoint): checkPointBox

    templates.meshNumberPrefab = LevelNumberTemplate();
    templates.superStarPrefab = SuperStarTemplate();
    return templates;
}

}  // namespace brimblet::content
