#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/render/device/Batch.h"
#include "engine/render/paint/Look.h"
#include "engine/render/paint/View.h"

namespace engine {

/// How a stroke is drawn. Lengths are in the target's pixels.
struct Pen {
    float radius = 1.0f;
    Color color;
    /// It fades from its middle outward.
    bool soft = false;
    /// Above 0: only a rim of this share of the radius is drawn.
    float rim = 0.0f;
    device::Stage stage = device::Stage::Blended;
    float fromAlpha = 1.0f;
    float toAlpha = 1.0f;
};

/// How each end of a stroke is cut: round, or along a slope (0 is square).
struct Ends {
    std::optional<float> from;
    std::optional<float> to;

    /// The mitre that fits two strokes at a gentle bend. Round ends would overlap there and look jagged.
    static std::optional<float> Mitre(Vec2 before, Vec2 corner, Vec2 after);
};

/// Turns marks into triangles for one picture.
class Painter {
public:
    /// The process's one painter.
    static Painter& Shared();

    /// Forgets all that was painted. `flat` is for overlays: everything is blended in order, without depth.
    void Begin(const View& view, const Look& look, bool flat = false);

    const View& GetView() const { return mView; }
    const Look& GetLook() const { return mLook; }
    device::Batch& GetBatch() { return mBatch; }
    void SetScissor(Rect scissor) { mScissor = scissor; }

    /// Plain colour, or else the material's shader.
    device::Brush SurfaceBrush(device::Stage stage, const Material* material = nullptr) const;
    /// A picture, through the material's shader if it has one of its own.
    device::Brush PictureBrush(const Texture* texture, float density,
                               const Material* material = nullptr) const;

    void Stroke(const Spot& from, const Spot& to, const Pen& pen, const Ends& ends = {});
    /// The edge of a closed contour that begins at point `index`, fitted to its neighbours.
    void Edge(std::span<const Spot> contour, std::size_t index, const Pen& pen);
    /// Bottom left, bottom right, top right, top left, relative to the eye.
    void Quad(const device::Brush& brush, const std::array<Vec3, 4>& corners, Rect uv, Color color);
    /// A picture on a rectangle of an object's plane `z`, rasterised for the size that it shows at.
    void Picture(const Pose& pose, Rect rect, float z, const Texture& texture, Rect uv, Color tint);
    /// Fills the target, with coordinates from 0 to 1.
    void Cover(const device::Brush& brush, Color color = {}, float depth = 0.0f);

    /// The latest offer is the picture's backdrop.
    void OfferBackdrop(const Material& material) { mBackdrop = &material; }
    const Material* Backdrop() const { return mBackdrop; }

private:
    device::Brush BrushOf(device::Stage stage, const Shader& shader) const;

    device::Batch mBatch;
    View mView;
    Look mLook;
    bool mFlat = false;
    Rect mScissor;
    const Material* mBackdrop = nullptr;
    std::shared_ptr<const Shader> mStrokeShader = Shader::Find("stroke");
    std::shared_ptr<const Shader> mPictureShader = Shader::Find("picture");
};

}  // namespace engine
