/*
 * Registers the builder of the logo scene, which creates the object that carries `LauncherInit`
 * and then adds the logos.
 */
#include "content/scenes/LogoScene.h"

#include "content/menu/Logos.h"
#include "engine/scene/World.h"
#include "hero/LauncherInit.h"
#include "utility/Engine.h"
#include "utility/SceneNames.h"

namespace brimblet::content {

void RegisterLogoScene() {
    World::RegisterScene(std::string(scenes::Logo), [] {
        World::Create("Launcher").Add<LauncherInit>();
        AddLogos();
    });
}

}  // namespace brimblet::content
