#pragma once

#include <vector>

#include "utility/QyvBehaviour.h"

// Notes that a hand-built level may leave on an object. They do nothing by themselves.
namespace brimblet {

class OpenCloseComponent : public QyvBehaviour {
public:
    std::vector<Handle<Transform>> anchorPoint;
    float Interval = 0.0f;
};

class RepeatComponent : public QyvBehaviour {};

}  // namespace brimblet
