/*
 * Turns the live cameras and the overlays into one picture, in the window or in a texture.
 * DrawFrame and CaptureFrame share DrawInto, which draws the cameras by rising order with the
 * overlays slotted between them. WarmUp only adds to a queue; each later DrawFrame takes at most
 * one entry from it before it draws its picture. Queue, position and draw count are plain globals,
 * so one thread must make all the calls.
 */
#include "engine/render/Renderer.h"

#include <array>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/render/paint/CameraPass.h"

namespace engine::Renderer {
namespace {

using device::Stage;

struct ColdShader {
    std::shared_ptr<const Shader> shader;
    Stage stage;
    bool intoTexture;
};

std::vector<ColdShader> gColdShaders;
// The index of the next entry to warm. Finished entries stay in the list, so that Enqueue still
// recognises them and asks for no second round.
std::size_t gWarmedShaders = 0;
int gDrawCalls = 0;
bool gHasDrawn = false;

void Enqueue(const std::shared_ptr<const Shader>& shader, Stage stage) {
    const auto same = [&](const ColdShader& cold) {
        return cold.stage == stage && cold.shader->file == shader->file &&
               cold.shader->variant == shader->variant;
    };
    if (std::any_of(gColdShaders.begin(), gColdShaders.end(), same)) return;
    // One entry for the window and one for a texture, as each kind of target needs its own draw.
    for (const bool intoTexture : {false, true}) gColdShaders.push_back({shader, stage, intoTexture});
}

/// Drivers finish compiling only when a program draws, and do it again for another blend mode, filter or
/// kind of target. So it draws one real pixel, which the frame then covers.
void WarmUpOne(const device::Target& window) {
    if (gWarmedShaders == gColdShaders.size()) return;
    static const Texture kPicture(Pixels::Filled(3, 3));
    static const RenderTexture kRendered(3, 3, Filter::Point);
    static const RenderTexture kTarget(3, 3);
    const ColdShader& cold = gColdShaders[gWarmedShaders++];
    const Texture& source = cold.stage == Stage::Copy ? kRendered : kPicture;
    DrawCover(cold.intoTexture ? Output::Of(kTarget).target : window, {.stage = cold.stage,
                                                                       .shader = cold.shader.get(),
                                                                       .texture = source.DeviceName(1.0f),
                                                                       .scissor = {0.0f, 0.0f, 1.0f, 1.0f}});
}

void ListCameras(std::vector<const Camera*>& cameras) {
    const auto earlier = [](const Camera* a, const Camera* b) { return a->order < b->order; };
    cameras.clear();
    for (const Camera* camera : Camera::All()) {
        // Inserting behind equal orders keeps such cameras in the sequence of Camera::All():
        // orders 1, 0, 1 become 0, 1, 1 with the first 1 still ahead.
        if (camera->IsLive())
            cameras.insert(std::upper_bound(cameras.begin(), cameras.end(), camera, earlier), camera);
    }
}

void DrawInto(const Output& screen) {
    static std::vector<const Camera*> cameras;
    static std::vector<OverlaySource*> overlays;
    ListCameras(cameras);
    ListOverlays(nullptr, overlays);
    device::Batch& batch = Painter::Shared().GetBatch();
    // Resets the count, so that the call at the end returns this frame's draws alone.
    batch.TakeDrawCalls();

    // A camera with its own target does not count here. If no other camera clears, the black keeps
    // the previous picture from showing through.
    const auto fillsScreen = [](const Camera* camera) { return camera->clears && !camera->target; };
    if (std::none_of(cameras.begin(), cameras.end(), fillsScreen)) {
        device::Bind(screen.target);
        device::Clear(Color::Black());
    }
    // The iterator runs on across cameras, and an overlay of equal order comes after its camera.
    // Cameras at 0 and 10 with overlays at -1, 0 and 20 give overlay -1, camera 0, overlay 0,
    // camera 10, overlay 20.
    auto overlay = overlays.begin();
    for (const Camera* camera : cameras) {
        for (; overlay != overlays.end() && (*overlay)->OverlayOrder() < camera->order; ++overlay) {
            DrawOverlay(**overlay, screen);
        }
        CameraPass(*camera, screen).Draw();
    }
    for (; overlay != overlays.end(); ++overlay) DrawOverlay(**overlay, screen);
    gDrawCalls = batch.TakeDrawCalls();
}

}  // namespace

void DrawFrame(const Viewport& viewport) {
    if (viewport.width <= 0 || viewport.height <= 0) return;
    const Output screen = Output::OfWindow(viewport);
    // The first picture is not kept waiting.
    if (gHasDrawn) WarmUpOne(screen.target);
    gHasDrawn = true;
    DrawInto(screen);
    device::BlackenMargins(screen.target);
}

void DrawFrame() {
    DrawFrame({0, 0, Screen::Width(), Screen::Height()});
}

Pixels CaptureFrame() {
    // Goes straight to DrawInto, so a capture uses up no warm-up entry, but it does replace the
    // count that DrawCalls() returns.
    const RenderTexture picture(Screen::Width(), Screen::Height());
    DrawInto(Output::Of(picture));
    return picture.ReadBack()->GetPixels();
}

void Finish() {
    device::Finish();
}

int DrawCalls() {
    return gDrawCalls;
}

void DrawBareFrame() {
    static const auto copy = Shader::Find("copy");
    static const RenderTexture blank(Screen::Width(), Screen::Height(), Filter::Point);
    const device::Target target = Output::Of(blank).target;
    device::Bind(target);
    device::Clear(Color::Black());
    DrawCover({0, target.viewport}, {Stage::Copy, copy.get(), nullptr, blank.DeviceName(1.0f)});
}

void WarmUp(const std::shared_ptr<const Shader>& shader, ShaderUse use) {
    // In the order of `ShaderUse`.
    constexpr std::array kStages{Stage::Solids, Stage::Blended, Stage::Backdrop, Stage::Copy};
    // True only for the first request, as the list never shrinks. These three make six entries;
    // another shader makes eight, spread over eight frames.
    if (gColdShaders.empty()) {
        for (const char* own : {"stroke", "picture", "surface"}) Enqueue(Shader::Find(own), Stage::Blended);
    }
    // `at` throws for a use beyond the table.
    Enqueue(shader, kStages.at(static_cast<std::size_t>(use)));
}

}  // namespace engine::Renderer
