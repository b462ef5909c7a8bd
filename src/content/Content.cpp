#include "content/Content.h"

#include "content/PhysicsLayers.h"
#include "content/look/Materials.h"
#include "content/scenes/LogoScene.h"
#include "content/scenes/MenuScene.h"

namespace brimblet::content {

void RegisterAll() {
    RegisterStyles();
    RegisterLogoScene();
    RegisterMenuScene();
    RegisterPhysicsLayers();
}

}  // namespace brimblet::content
