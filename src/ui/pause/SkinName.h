#pragma once

#include "utility/QyvBehaviour.h"

namespace brimblet {

class SkinTabRoot;

/// Keeps its object's text at the name of the focused hero skin.
class SkinName : public QyvBehaviour {
public:
    Handle<SkinTabRoot> skinTabRoot;

private:
    void OnFrame() override;
};

}  // namespace brimblet
