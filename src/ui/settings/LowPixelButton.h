#pragma once

#include "utility/QyvBehaviour.h"

namespace brimblet {

/// Steps through the camera's five low-pixel levels.
class LowPixelButton final : public QyvBehaviour {
public:
    Handle<Text> text;

    void InputClick();
    void OnSetLanguage();

private:
    void OnStart() override;
};

}  // namespace brimblet
