#pragma once

#include <memory>

#include "utility/QyvBehaviour.h"

namespace engine {
class Material;
}

namespace brimblet {

/// Gives a list's cell its locked or unlocked look.
class SkinImage final : public QyvBehaviour {
public:
    std::shared_ptr<Material> lockMaterial;
    /// Shown only while it is locked.
    Handle<SceneObject> padlock;
    /// Shown only while it is unlocked. Optional.
    Handle<SceneObject> eye;
    /// Holds a text. It stays hidden: the button under the list says which entry is in use.
    Handle<SceneObject> usingFlag;

    SkinImage& SetUnlockState(bool value);
    SkinImage& SetUsing(bool value);

private:
    void OnStart() override { usingFlag->SetActive(false); }
    void OnFrame() override;

    Handle<Text> usingFlagText;
};

}  // namespace brimblet
