#pragma once

#include "utility/QyvBehaviour.h"

namespace brimblet {

/// The lobby's button that shows the hero skin in use and opens the chooser.
class NetPrepareHeroSkinButton final : public QyvBehaviour {
public:
    Handle<Image> childImage;
    Handle<Image> eyeImage;

    void Click();

private:
    void OnStart() override { OnFrame(); }
    void OnFrame() override;
};

}  // namespace brimblet
