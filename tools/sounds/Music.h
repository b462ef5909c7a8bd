#pragma once

#include "Synth.h"

namespace synth {

/// Two channels of the same length.
struct Stereo {
    Samples left;
    Samples right;
};

/// Performs the score.
Stereo Music();

}  // namespace synth
