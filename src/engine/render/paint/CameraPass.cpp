/*
 * Draws one camera's picture, and overlays on their own. `PaintWorld` fills the batch of the
 * shared painter with the visible drawables, and `DrawWorld` and `DrawDepthNormals` then draw that
 * same batch, the second with another shader. `DrawCover` empties the batch, so it may run only
 * when nothing painted before is still needed. With an active screen effect the world goes into a
 * scratch texture first, which the effect then brings to the output.
 */
#include "engine/render/paint/CameraPass.h"

#include <tuple>

#include "engine/platform/Screen.h"
#include "engine/render/Drawable.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

using device::Stage;

/// A target for intermediate pictures, made again only when another size is asked for.
const RenderTexture& Fit(std::unique_ptr<RenderTexture>& scratch, const Renderer::Viewport& size) {
    // The old texture dies when the size changes, so a returned reference is good only until the
    // next call with the same `scratch`. Cameras of different sizes that take turns make it anew
    // each time.
    if (!scratch || scratch->Width() != size.width || scratch->Height() != size.height) {
        scratch = std::make_unique<RenderTexture>(size.width, size.height, Filter::Point);
    }
    return *scratch;
}

}  // namespace

Output Output::Of(const RenderTexture& texture) {
    return {{texture.Framebuffer(), {0, 0, texture.Width(), texture.Height()}}, texture.Size()};
}

Output Output::OfWindow(const Renderer::Viewport& viewport) {
    return {{0, viewport}, Screen::Size()};
}

Output Output::OfWindow() {
    const auto [x, y, width, height] = Screen::Output();
    return OfWindow({x, y, width, height});
}

CameraPass::CameraPass(const Camera& camera, const Output& screen)
    : mCamera(camera), mOutput(camera.target ? Output::Of(*camera.target) : screen) {}

void CameraPass::Draw() {
    // A shown texture takes the place of the world, so neither the drawables nor the screen effect
    // are looked at.
    if (mCamera.shownTexture) {
        static const auto copy = Shader::Find("copy");
        DrawCover(mOutput.target, {Stage::Copy, copy.get(), nullptr, mCamera.shownTexture->DeviceName(1.0f)});
    } else if (const Material* effect = ActiveEffect()) {
        DrawThrough(*effect);
    } else {
        PaintWorld();
        DrawWorld(mOutput.target);
    }
    // Overlays go straight to the output after the effect has run, so it does not alter them.
    static std::vector<OverlaySource*> overlays;
    ListOverlays(&mCamera, overlays);
    for (OverlaySource* source : overlays) DrawOverlay(*source, mOutput);
}

const Material* CameraPass::ActiveEffect() const {
    const Material* effect = mCamera.screenEffect.get();
    if (effect == nullptr) return nullptr;
    const Shader& shader = *effect->GetShader();
    // At or below `idleUpTo` the effect counts as switched off, which saves the scratch picture.
    // With a limit of 0, a property at 0 is idle and one at 0.1 is not. A shader that names no
    // such property is always active.
    const bool idle =
        !shader.idleProperty.empty() && effect->GetFloat(shader.idleProperty.c_str()) <= shader.idleUpTo;
    return idle ? nullptr : effect;
}

void CameraPass::PaintWorld() {
    struct Entry {
        std::tuple<int, bool, float, std::uint64_t> order;
        Drawable* drawable;
    };
    static std::vector<Entry> shown;

    const Vec2 size = mOutput.target.Size();
    // This has to come before the loops, since `MayShow` and `Draw` are handed the painter and
    // depend on the view set here.
    mPainter.Begin({mCamera.Object().Position(), mCamera.Zoom(size.x / size.y), !mCamera.orthographic,
                    mCamera.nearPlane, mCamera.farPlane, size},
                   Look(mCamera.look.get(), size.y, mOutput.Density()));
    const Shader* replacement = mCamera.replacementShader.get();
    shown.clear();
    shown.reserve(Drawable::Live().size());
    for (Drawable* drawable : Drawable::Live()) {
        const SceneObject& object = drawable->Object();
        if ((mCamera.layers & MaskOf(object.GetLayer())) == 0 || !drawable->MayShow(mPainter)) continue;
        // A replacement shader stands in only for shaders of its own render type; drawables of
        // another type are left out of the picture.
        if (replacement != nullptr &&
            drawable->MaterialOrPlain().GetShader()->renderType != replacement->renderType) {
            continue;
        }
        // Compared from left to right: sorting order, then inked before the rest, then larger z
        // first (z 5 gives -5 and precedes z 2 with -2). The serial settles ties, which
        // `std::sort` would otherwise leave in no fixed order, and overlapping drawables could
        // flicker.
        shown.push_back(
            {{drawable->sortingOrder, !drawable->IsInked(), -object.Position().z, drawable->mSerial},
             drawable});
    }
    std::sort(shown.begin(), shown.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
    for (const Entry& entry : shown) entry.drawable->Draw(mPainter);
}

void CameraPass::DrawWorld(const device::Target& target) {
    const View& view = mPainter.GetView();
    device::Batch& batch = mPainter.GetBatch();
    const Material* backdrop = mPainter.Backdrop();
    device::Bind(target);
    if (!mCamera.clears) {
        device::ClearDepth();
    } else if (mCamera.replacementShader || (backdrop == nullptr && !batch.Holds(Stage::Scenery))) {
        device::Clear(mCamera.background);
    } else {
        device::Clear(Color::Clear());
        // Scenery in front of the fog is opaque, so the depth test spares the backdrop those pixels.
        const float depth = std::clamp(view.Project({0.0f, 0.0f, -view.eye.z}).depth, -1.0f, 1.0f);
        const Shader* shader = (backdrop != nullptr ? backdrop->GetShader() : Shader::Standard()).get();
        if (shader->backdropPass) shader = shader->backdropPass.get();
        mPainter.Cover({Stage::Backdrop, shader, backdrop}, mCamera.background, depth);
    }
    batch.Draw(target, view.eye, mCamera.replacementShader.get());
}

void CameraPass::DrawThrough(const Material& effect) {
    static std::unique_ptr<RenderTexture> scratch;
    const RenderTexture& picture = Fit(scratch, mOutput.target.viewport);
    const device::Target between = Output::Of(picture).target;
    PaintWorld();
    // `DrawWorld` clears only the depth for such a camera, so the scratch would still show its
    // previous picture. It starts out clear instead, and the result is blended over the output
    // rather than copied.
    if (!mCamera.clears) {
        device::Bind(between);
        device::Clear(Color::Clear());
    }
    DrawWorld(between);
    const Shader& shader = *effect.GetShader();
    const bool wantsDepth = mCamera.offersDepthNormals && device::Program::Of(shader).SamplesDepthNormals();
    // The arguments are worked out before the call, so `DrawDepthNormals` still finds the world in
    // the batch that `DrawCover` then empties.
    DrawCover(mOutput.target, {mCamera.clears ? Stage::Copy : Stage::Overlay, &shader, &effect,
                               picture.DeviceName(1.0f), wantsDepth ? DrawDepthNormals() : 0});
}

unsigned CameraPass::DrawDepthNormals() {
    constexpr Color kFlatAndFarthest{0.5f, 0.5f, 1.0f, 1.0f};
    static const auto shader = Shader::Find("depth_normals");
    // Separate from the scratch in `DrawThrough`, because the effect samples both textures in one
    // draw.
    static std::unique_ptr<RenderTexture> scratch;
    const RenderTexture& texture = Fit(scratch, mOutput.target.viewport);
    const device::Target target = Output::Of(texture).target;
    device::Bind(target);
    device::Clear(kFlatAndFarthest);
    mPainter.GetBatch().Draw(target, mPainter.GetView().eye, shader.get());
    return texture.DeviceName(1.0f);
}

void DrawCover(const device::Target& target, const device::Brush& brush) {
    Painter& painter = Painter::Shared();
    painter.GetBatch().Clear();
    painter.Cover(brush);
    device::Bind(target);
    painter.GetBatch().Draw(target, Vec3(0.0f));
}

void DrawOverlay(OverlaySource& source, const Output& output) {
    Painter& painter = Painter::Shared();
    const Vec2 size = output.logicalSize;
    // Maps the logical size onto the whole target. At 800 by 600 the eye is at (400, 300) and the
    // horizontal zoom 0.0025, so x = 0 lands on -1 and x = 800 on 1.
    painter.Begin({.eye = {size * 0.5f, 0.0f}, .zoom = 2.0f / size, .size = output.target.Size()}, {}, true);
    Overlay overlay(painter, size, output.Density());
    source.DrawOverlay(overlay);
    device::Bind(output.target);
    painter.GetBatch().Draw(output.target, Vec3(0.0f));
}

void ListOverlays(const Camera* camera, std::vector<OverlaySource*>& sources) {
    const auto earlier = [](const auto* a, const auto* b) { return a->OverlayOrder() < b->OverlayOrder(); };
    sources.clear();
    for (OverlaySource* source : OverlaySource::All()) {
        if (!source->OverlayShown() || source->OverlayCamera() != camera) continue;
        // Inserting after equals keeps overlays of the same order as `All` lists them: for orders
        // 2, 1, 2 the last one ends up behind the first.
        sources.insert(std::upper_bound(sources.begin(), sources.end(), source, earlier), source);
    }
}

}  // namespace engine
