#pragma once

#include <iterator>
#include <memory>
#include <span>
#include <utility>

#include "engine/core/Random.h"
#include "utility/Engine.h"

namespace engine {
struct Mesh;
}

namespace brimblet::OtherTool {

/// Shuffles in place; every order is equally likely.
template <class Array>
void RandomSequence(Array& array) {
    const int count = static_cast<int>(std::size(array));
    for (int i = 0; i + 1 < count; ++i) std::swap(array[i], array[i + Random::Int(0, count - i)]);
}

/// True with the chance `rate`.
bool RandomSuccess(float rate);

/// An index drawn in proportion to the weights, which must have a positive sum; -1 if there are none.
int UnevenRandom(std::span<const float> values);

/// The five-pointed star that every super star shares: tips 1 from the centre, and 1 thick.
const std::shared_ptr<Mesh>& StarMesh();

}  // namespace brimblet::OtherTool
