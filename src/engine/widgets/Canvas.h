#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Overlay.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;

/// The root of a tree of widgets, which are drawn parents first and in the order of their siblings. It covers
/// the screen, and places its object so that a widget's world position is its position in pixels; its
/// ancestors must therefore not be moved or scaled. Canvases do not nest.
class Canvas final : public Component, public OverlaySource {
public:
    /// Higher canvases are drawn later and touched first; of two equal ones the younger is on top.
    int sortOrder = 0;

    explicit Canvas(int order = 0) : sortOrder(order) {}

    /// From now on only `camera` draws the canvas, over its picture of `pixels` size, and it takes no
    /// touches.
    void DrawBy(Camera& camera, Vec2 pixels);
    bool IsOnScreen() const { return !mHasCamera; }

    /// The size of what it covers.
    Vec2 PixelSize() const { return mPixels; }
    /// Pixels to a canvas unit.
    float ScaleFactor() const { return mScale; }
    void SetScaleFactor(float scale);

    /// The live canvases from the bottom one to the top one.
    static const std::vector<Canvas*>& Sorted();

private:
    void OnAdded() override;
    bool OverlayShown() const override { return IsLive() && (!mHasCamera || mCamera); }
    int OverlayOrder() const override { return sortOrder; }
    const Camera* OverlayCamera() const override { return mCamera.Get(); }
    void DrawOverlay(Overlay& overlay) override;
    void Cover();

    Handle<Camera> mCamera;
    bool mHasCamera = false;
    Vec2 mPixels{0.0f};
    float mScale = 1.0f;
};

}  // namespace engine
