#pragma once

#include <array>
#include <memory>
#include <utility>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Material;
class Overlay;
class RectTransform;

/// Something that a canvas draws in its object's rectangle, while it is enabled.
class Graphic : public Component {
public:
    /// Whether touches stop here instead of reaching what lies beneath, also while it is transparent.
    bool blocksTouches = false;

    Color GetColor() const { return mColor; }
    void SetColor(Color color) { mColor = color; }
    void SetAlpha(float alpha) { mColor.a = alpha; }

    /// Null is the default look.
    const std::shared_ptr<Material>& GetMaterial() const { return mMaterial; }
    void SetMaterial(std::shared_ptr<Material> material) { mMaterial = std::move(material); }

    RectTransform& GetRect() const { return *mRect; }

    /// `tint` multiplies the colour.
    virtual void Draw(Overlay& overlay, Color tint) = 0;

protected:
    void OnAdded() override;
    /// A rectangle of the object's own space in pixels, counter-clockwise from its bottom left.
    std::array<Vec2, 4> CornersOf(Rect local) const;

private:
    Color mColor;
    std::shared_ptr<Material> mMaterial;
    RectTransform* mRect = nullptr;
};

}  // namespace engine
