#include "content/CameraRig.h"

#include "content/look/Blocks.h"
#include "content/look/Materials.h"
#include "engine/render/Backdrop.h"
#include "engine/scene/World.h"
#include "hero/camera/CameraRenderImage.h"
#include "hero/camera/CameraShake.h"
#include "hero/camera/FinalCamera.h"
#include "hero/style/ColorStyleSwitcher.h"
#include "hero/style/ShaderUnscaledTime.h"
#include "hero/style/StyleBackgroundObject.h"
#include "utility/Layers.h"

namespace brimblet::content {
namespace {

constexpr float kCameraDistance = 16.5f;
/// At this shape the shaft and a strip of each wall just fill the width.
constexpr float kNarrowestAspect = 640.0f / 1136.0f;

/// These stand apart from the rig, since styles are also switched while it is off.
void AddScenery() {
    SceneObject& scenery = World::Create("Scenery");
    scenery.Add<Backdrop>(materials::MainCamera());
    scenery.Add<BlockField>(materials::Rigid());
    scenery.Add<ColorStyleSwitcher>();
    auto& clock = scenery.Add<ShaderUnscaledTime>();
    clock.materialArray = {materials::MainCamera()};

    SceneObject& backdrops = scenery.AddChild("Backdrops");
    for (const auto& entry : StyleBackgroundObject::kBackdrops) {
        const MaterialPtr material = materials::OfSet(entry.set, entry.child);
        backdrops.AddChild(std::string(entry.child)).Add<Backdrop>(material).sortingOrder = 1;
        clock.materialArray.push_back(material);
    }
    backdrops.Add<StyleBackgroundObject>();
}

}  // namespace

SceneObject& AddCameraRig() {
    AddScenery();
    SceneObject& rig = World::Create("Camera Rig");

    SceneObject& lowPixel = rig.AddChild("Low Pixel Camera").SetActive(false);
    lowPixel.Add<Camera>().order = kMainCameraOrder + 1;
    lowPixel.Add<FinalCamera>();

    SceneObject& main = rig.AddChild("Main Camera", {0.0f, 0.0f, -kCameraDistance});
    auto& camera = main.Add<Camera>();
    camera.order = kMainCameraOrder;
    camera.layers = kAllLayers & ~MaskOf(layers::GiftBox, layers::SharePicture);
    camera.narrowestAspect = kNarrowestAspect;
    // Close round the tower, so that even a 16-bit depth buffer tells ink from the face that it lies on.
    camera.nearPlane = 8.0f;
    camera.farPlane = 40.0f;
    main.Add<CameraShake>();
    auto& image = main.Add<CameraRenderImage>();
    image.material = materials::MainCamera();
    image.lowPixelModeCamera = lowPixel;
    return rig;
}

}  // namespace brimblet::content
