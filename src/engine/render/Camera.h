#pragma once

#include <memory>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Labels.h"

namespace engine {

/// Draws the world, looking along +z from its object's position; it neither tilts nor turns. Every live
/// camera draws once a frame.
class Camera final : public Component {
public:
    bool orthographic = false;
    /// Vertical, in degrees.
    float fieldOfView = 41.3f;
    /// Half the height of an orthographic view.
    float orthographicSize = 5.0f;
    /// On a target narrower than this (width / height) the view grows taller instead of losing its sides.
    float narrowestAspect = 0.0f;
    float nearPlane = 2.0f;
    float farPlane = 60.0f;

    LayerMask layers = kAllLayers;
    /// Cameras and screen overlays are drawn from the lowest order up; of equals, the camera comes first.
    int order = 0;
    /// False draws over what earlier cameras and overlays left.
    bool clears = true;
    Color background = Color::Black();
    /// Null is the screen.
    std::shared_ptr<RenderTexture> target;

    /// Ink and fog for all that it draws: "_Pounds" (ink width in pixels), "_LinePower", "_InkScale",
    /// "_InkGlow", "_InkWobble", "_DepthInk", "_DepthCheckRatio", "_Shading" and "_Fog" (start, end, power).
    MaterialPtr look;
    /// The post-render step: the finished picture passes through this material, as "_MainTex".
    MaterialPtr screenEffect;
    /// If set, this is stretched over the target in place of a picture of the world.
    TexturePtr shownTexture;
    /// Lets the screen effect sample "_DepthNormals" (the normal in rg, the depth in ba). The texture is
    /// made only in frames in which an effect that samples it runs.
    bool offersDepthNormals = false;
    /// If set, only materials whose shader has the same render type are drawn, and with this shader.
    std::shared_ptr<const Shader> replacementShader;

    /// Raised before a camera draws outside a frame's drawing, which may be the first need of a context.
    static inline Signal<> aboutToRender;

    Camera();
    ~Camera() override;

    /// Draws now, live or not, with the overlays that belong to this camera.
    void Render();
    /// Renders once into a temporary target and returns the picture as a new, opaque texture.
    TexturePtr Capture(int width, int height);

    /// In screen pixels from the bottom left.
    Vec2 WorldToScreen(Vec3 point) const;
    /// What the x and y of a point are multiplied by to give -1 to 1 across a target of that shape, at
    /// distance 1 for a perspective view.
    Vec2 Zoom(float aspect) const;

    /// Every camera that exists, oldest first.
    static const std::vector<Camera*>& All();
};

}  // namespace engine
