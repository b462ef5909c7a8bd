#pragma once

#include <array>

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "utility/QyvBehaviour.h"

namespace brimblet {

class FinalCamera;

/// On the main camera: its screen effect, low-pixel mode and screenshots.
class CameraRenderImage : public QyvBehaviour {
public:
    /// The resolution of each low-pixel level.
    static constexpr std::array<float, 5> pixelRatioArray{1.0f, 0.5f, 0.25f, 0.166f, 0.125f};

    static inline Handle<CameraRenderImage> Ins;

    /// The screen effect, which also tells the camera how to draw ink and fog.
    MaterialPtr material;
    /// The object with the `FinalCamera`.
    Handle<SceneObject> lowPixelModeCamera;

    /// Applies the saved low-pixel level.
    void RefreshLowPixelMode();
    /// From 0 to 0.2.
    void SetSuperModeRatio(float ratio) { superModeRatio = ratio; }
    /// Sets the ink's width again, after a change of style has overwritten it.
    void RelinkTexture();
    /// A new RGB texture of the current view.
    TexturePtr GetScreenShoot(int width, int height);

private:
    void OnWake() override { Ins = this; }
    void OnStart() override;
    void OnFrame() override;

    void SetLowPixelMode(bool on, float ratio);
    FinalCamera& LowPixelCamera() const;

    float superModeRatio = 0.0f;
};

}  // namespace brimblet
