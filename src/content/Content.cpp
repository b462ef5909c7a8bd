/*
 * Registers the styles, scenes, hero skins, hero effects and physics layers by calling each area's
 * own function in turn.
 */
#include "content/Content.h"

#include "content/PhysicsLayers.h"
#include "content/heroes/HeroEffects.h"
#include "content/heroes/HeroLook.h"
#include "content/look/Materials.h"
#include "content/scenes/GameScene.h"
#include "content/scenes/LobbyScene.h"
#include "content/scenes/LogoScene.h"
#include "content/scenes/MenuScene.h"
#include "content/scenes/RaceScene.h"

namespace brimblet::content {

// Called from the Application constructor, after the preferences are opened and before Start loads
// a scene.
void RegisterAll() {
    RegisterStyles();
    RegisterLogoScene();
    RegisterMenuScene();
    RegisterGameScene();
    RegisterLobbyScene();
    RegisterRaceScene();
    RegisterHeroSkins();
    RegisterHeroEffects();
    RegisterPhysicsLayers();
}

}  // namespace brimblet::content
