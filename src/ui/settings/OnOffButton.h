#pragma once

#include <array>

#include "utility/QyvBehaviour.h"

namespace brimblet {

/// A setting's button that shows one of two looks.
class OnOffButton : public QyvBehaviour {
public:
    /// Off, then on.
    std::array<Handle<SceneObject>, 2> buttonSkin;

protected:
    void ShowSkin(bool on) {
        buttonSkin[0]->SetActive(!on);
        buttonSkin[1]->SetActive(on);
    }
};

}  // namespace brimblet
