#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Overlay.h"
#include "engine/render/paint/Painter.h"

namespace engine {

/// What is drawn into, and how large the game takes it to be: a resized window has more or fewer pixels.
struct Output {
    device::Target target;
    Vec2 logicalSize{1.0f};

    static Output Of(const RenderTexture& texture);
    /// The window, with the screen in that rectangle of it.
    static Output OfWindow(const Renderer::Viewport& viewport);
    static Output OfWindow();

    float Density() const { return target.Size().y / logicalSize.y; }
};

/// One camera's picture: the world, the screen effect, and the overlays that belong to the camera.
class CameraPass {
public:
    /// `screen` is used unless the camera has a target.
    CameraPass(const Camera& camera, const Output& screen);

    void Draw();

private:
    const Material* ActiveEffect() const;
    void PaintWorld();
    void DrawWorld(const device::Target& target);
    void DrawThrough(const Material& effect);
    unsigned DrawDepthNormals();

    const Camera& mCamera;
    Output mOutput;
    Painter& mPainter = Painter::Shared();
};

/// Fills a target with one brush.
void DrawCover(const device::Target& target, const device::Brush& brush);
void DrawOverlay(OverlaySource& source, const Output& output);
/// Fills `sources` with the shown overlays of a camera, or of the screen for null, in the order of drawing.
void ListOverlays(const Camera* camera, std::vector<OverlaySource*>& sources);

}  // namespace engine
