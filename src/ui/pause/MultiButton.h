#pragma once

#include "utility/QyvBehaviour.h"

namespace brimblet {

class SkinTabRoot;

/// The button under a list, which says whether the focused entry is in use, can be used or is locked.
class MultiButton : public QyvBehaviour {
public:
    /// The values of `type`.
    static constexpr int kHeroSkin = 0;
    static constexpr int kArtStyle = 1;

    int type = kHeroSkin;
    Handle<SkinTabRoot> focus;
    Handle<Text> text;
    /// Stands in for the label, which is empty for a locked hero skin.
    Handle<SceneObject> padlock;

private:
    void OnFrame() override;
    void SetInteractable(bool interactable);
};

}  // namespace brimblet
