#pragma once

#include "utility/QyvBehaviour.h"

namespace brimblet {

/// Marks a surface that the hero bounces off.
class ElasticityPlatform : public QyvBehaviour {
public:
    /// Called at each bounce. The bounce itself is the hero controller's work.
    void Bounce() {}
};

}  // namespace brimblet
