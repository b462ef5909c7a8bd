/*
 * Sizes a canvas to its pixel area and draws its object tree. Changes of area or scale go through
 * Cover, which fits the root rectangle. DrawTree paints a parent before its children, so later
 * objects lie on top, and hands tint and clip down by value.
 */
#include "engine/widgets/Canvas.h"

#include <glm/common.hpp>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Pointers.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"

namespace engine {
namespace {

Rect Overlap(Rect a, Rect b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    // Rectangles that do not meet give an empty size, not a negative one.
    const Vec2 size = glm::max(glm::min(a.Max(), b.Max()) - min, 0.0f);
    return {min.x, min.y, size.x, size.y};
}

void DrawTree(const SceneObject& object, Overlay& overlay, Color tint, const std::optional<Rect>& clip) {
    if (!object.IsActive()) return;
    if (const auto* button = object.Get<Button>()) tint = tint * button->Tint();
    if (auto* graphic = object.Get<Graphic>(); graphic != nullptr && graphic->IsLive()) {
        if (graphic->GetColor().a * tint.a > 0.0f) graphic->Draw(overlay, tint);
    }

    std::optional<Rect> inner = clip;
    if (const auto* view = object.Get<ScrollView>(); view != nullptr && view->clips) {
        const Rect window = view->GetRect().ScreenRect();
        // Nested views clip to their common part; an outermost one meets itself and keeps its
        // whole window.
        inner = Overlap(window, clip.value_or(window));
    }
    if (inner != clip) overlay.SetScissor(inner);
    for (const SceneObject* child : object.Children()) DrawTree(*child, overlay, tint, inner);
    // Gives the siblings that follow their own clip back.
    if (inner != clip) overlay.SetScissor(clip);
}

}  // namespace

void Canvas::DrawBy(Camera& camera, Vec2 pixels) {
    mCamera = camera;
    mHasCamera = true;
    mPixels = pixels;
    Cover();
}

void Canvas::SetScaleFactor(float scale) {
    mScale = scale;
    Cover();
}

// The list is rebuilt in place, so the next call overwrites what an earlier reference shows.
// Canvases of equal order keep the order of their sources.
const std::vector<Canvas*>& Canvas::Sorted() {
    static std::vector<Canvas*> sorted;
    sorted.clear();
    const auto below = [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; };
    for (OverlaySource* source : OverlaySource::All()) {
        auto* canvas = dynamic_cast<Canvas*>(source);
        if (canvas == nullptr || !canvas->IsLive()) continue;
        sorted.insert(std::upper_bound(sorted.begin(), sorted.end(), canvas, below), canvas);
    }
    return sorted;
}

void Canvas::OnAdded() {
    static bool dispatching = false;
    // The pointer system is shared by all canvases, so the first one added registers it for good.
    if (!std::exchange(dispatching, true)) World::AddSystem(World::Phase::Pointer, Pointers::Dispatch);
    mPixels = Screen::Size();
    Cover();
}

void Canvas::DrawOverlay(Overlay& overlay) {
    DrawTree(Object(), overlay, Color::White(), std::nullopt);
}

// Divides by the scale, which must not be 0. For 1920 pixels at scale 2 the root is 960 wide and
// drawn twice as large, so it fills the area while its contents appear doubled.
void Canvas::Cover() {
    RectTransform::Of(Object()).SetSize(mPixels / mScale);
    Object().GetTransform().SetLocalScale(Vec3(mScale)).SetPosition({mPixels * 0.5f, 0.0f});
}

}  // namespace engine
