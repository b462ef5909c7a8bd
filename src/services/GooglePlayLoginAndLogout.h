#pragma once

#include "utility/QyvBehaviour.h"

namespace engine {
class Text;
}

namespace brimblet {

/// Labels a sign-in button by the social hook's state. The button exists on Android alone.
class GooglePlayLoginAndLogout : public QyvBehaviour {
public:
    Handle<Text> buttonText;

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace brimblet
