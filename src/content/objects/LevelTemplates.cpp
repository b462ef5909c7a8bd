/*
 * Gathers the templates for a level's segments into one structure, in which a field left out here
 * would keep its default.
 */
#include "content/objects/LevelTemplates.h"

#include "content/objects/CheckPointRoom.h"
#include "content/objects/MonsterTemplates.h"
#include "content/objects/Movers.h"
#include "content/objects/ShooterTemplates.h"
#include "content/tower/TowerPieces.h"

namespace brimblet::content {

SegmentTemplates LevelTemplates() {
    SegmentTemplates templates;
    templates.MovementPrefab = MoverTemplates();
    templates.RigidPrefab = RigidBlockTemplate();
    templates.PushPrefab = PushBlockTemplate();
    // The solo family: its order matches RaceMonsterTemplates, but the classes differ, so the two
    // must not be swapped.
    templates.MonsterPrefab = MonsterTemplates();
    templates.NailPrefab = NailTemplate();
    templates.GunPrefab = GunTemplates();

    templates.levelLinePrefab = LevelLineTemplate();
    templates.checkPointBox = CheckPointTemplate();
    templates.meshNumberPrefab = LevelNumberTemplate();
    templates.superStarPrefab = SuperStarTemplate();
    return templates;
}

}  // namespace brimblet::content
