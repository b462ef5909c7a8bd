#pragma once

#include "engine/core/Callback.h"
#include "utility/QyvBehaviour.h"

namespace brimblet {

/// Reports a finger that goes down on its object, which must block touches. Unlike a button it also heeds
/// the keys that stand for fingers, so a panel gives way as soon as play begins by either.
class OutsideTouch final : public QyvBehaviour {
public:
    Callback<> touched;

private:
    void OnFrame() override;
};

}  // namespace brimblet
