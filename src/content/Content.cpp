#include "content/Content.h"

#include "content/PhysicsLayers.h"

namespace brimblet::content {

void RegisterAll() {
    RegisterPhysicsLayers();
}

}  // namespace brimblet::content
