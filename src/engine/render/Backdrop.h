#pragma once

#include "engine/render/Drawable.h"

namespace engine {

/// Fills a camera's whole picture, behind everything else, with its material's shader. Of several, only
/// the one with the highest sorting order is drawn.
class Backdrop final : public Drawable {
public:
    using Drawable::Drawable;

private:
    bool MayShow(const Painter& /*painter*/) override { return true; }
    void Draw(Painter& painter) override;
};

}  // namespace engine
