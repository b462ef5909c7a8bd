#include "content/Content.h"

#include "content/PhysicsLayers.h"
#include "content/scenes/LogoScene.h"

namespace brimblet::content {

void RegisterAll() {
    RegisterLogoScene();
    RegisterPhysicsLayers();
}

}  // namespace brimblet::content
