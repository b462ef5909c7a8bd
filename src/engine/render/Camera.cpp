/*
 * Keeps the list of existing cameras, which the constructor and destructor maintain, and derives
 * the projection scale from the lens settings.
 */
#include "engine/render/Camera.h"

#include <utility>

#include "engine/platform/Screen.h"
#include "engine/render/paint/CameraPass.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// Never destroyed: the world may outlive it otherwise.
std::vector<Camera*>& Cameras() {
    static auto* cameras = new std::vector<Camera*>;
    return *cameras;
}

}  // namespace

Camera::Camera() {
    Cameras().push_back(this);
}

Camera::~Camera() {
    std::erase(Cameras(), this);
}

const std::vector<Camera*>& Camera::All() {
    return Cameras();
}

void Camera::Render() {
    aboutToRender.Emit();
    CameraPass(*this, Output::OfWindow()).Draw();
}

TexturePtr Camera::Capture(int width, int height) {
    // The new target stands in for the usual one during `Render`; the second exchange puts the
    // usual one back and yields the picture to read.
    auto usual = std::exchange(target, std::make_shared<RenderTexture>(width, height));
    Render();
    return std::exchange(target, std::move(usual))->ReadBack();
}

Vec2 Camera::Zoom(float aspect) const {
    // With `narrowestAspect` 0.5 and an aspect of 0.25 the half height doubles, so the half width
    // is what it would be at 0.5.
    const float halfHeight = (orthographic ? orthographicSize : std::tan(Radians(fieldOfView) * 0.5f)) *
                             std::max(narrowestAspect / aspect, 1.0f);
    return {1.0f / (halfHeight * aspect), 1.0f / halfHeight};
}

Vec2 Camera::WorldToScreen(Vec3 point) const {
    const Vec2 size = Screen::Size();
    const View view{Object().Position(), Zoom(size.x / size.y), !orthographic, nearPlane, farPlane, size};
    return view.Project(point - view.eye).pixel + size * 0.5f;
}

}  // namespace engine
