#pragma once

#include <memory>
#include <utility>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Material;
class Painter;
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

    virtual void Draw(Painter& painter) = 0;

protected:
    void OnAdded() override;

private:
    Color mColor;
    std::shared_ptr<Material> mMaterial;
    RectTransform* mRect = nullptr;
};

}  // namespace engine
