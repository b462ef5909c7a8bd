#pragma once

#include "engine/scene/Behaviour.h"
#include "utility/Engine.h"

namespace engine {
class Image;
}

namespace brimblet {
class SkinTabRoot;
}

namespace brimblet::content {

/// A list's focused cell leaves its slot for the stage. This keeps a likeness of it in the slot.
class FocusThumbnail final : public Behaviour {
public:
    Handle<SkinTabRoot> list;
    /// In the row of cells.
    Handle<Image> picture;
    /// A child of the picture.
    Handle<Image> eye;

private:
    void OnLateFrame() override;
};

}  // namespace brimblet::content
