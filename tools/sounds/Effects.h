#pragma once

#include <string>
#include <vector>

#include "Synth.h"

namespace synth {

struct Effect {
    std::string name;
    Samples samples;
    /// What `Loudness` is to measure in its file.
    double loudness;
};

/// Every effect of the game. Those with a pitch are in the music's key, and the more often one is heard,
/// the shorter and quieter it is.
std::vector<Effect> Effects();

}  // namespace synth
