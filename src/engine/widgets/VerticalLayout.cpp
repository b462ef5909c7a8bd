/*
 * Hangs each child below a running top edge in the parent's local space, where y grows upwards.
 */
#include "engine/widgets/VerticalLayout.h"

#include "engine/widgets/RectTransform.h"

namespace engine {

void VerticalLayout::Arrange() {
    const Rect area = RectTransform::Of(Object()).LocalRect();
    float top = area.Max().y - padding;
    for (SceneObject* child : Object().Children()) {
        const auto* rect = child->Get<RectTransform>();
        if (rect == nullptr || !child->ActiveSelf() || child->IsDoomed()) continue;
        const Rect own = rect->LocalRect();
        // Subtracting the child's own centre and top edge lines up its rectangle wherever its
        // origin lies within it.
        const Vec3 position{area.Center().x - own.Center().x, top - own.Max().y, 0.0f};
        if (position != child->GetTransform().LocalPosition())
            child->GetTransform().SetLocalPosition(position);
        top -= own.height + spacing;
    }
}

}  // namespace engine
