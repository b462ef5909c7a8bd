#include "content/Content.h"

#include "content/PhysicsLayers.h"
#include "content/scenes/LogoScene.h"
#include "content/scenes/MenuScene.h"

namespace brimblet::content {

void RegisterAll() {
    RegisterLogoScene();
    RegisterMenuScene();
    RegisterPhysicsLayers();
}

}  // namespace brimblet::content
