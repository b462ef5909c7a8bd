#pragma once

#include "utility/QyvBehaviour.h"

namespace brimblet {

/// Receives the events of the title animation.
class TitleAnim final : public QyvBehaviour {
public:
    void PlayAudio();
    void AnimOver();
};

}  // namespace brimblet
