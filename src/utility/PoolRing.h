#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/Template.h"
#include "utility/Engine.h"
#include "utility/IPoolUnit.h"

namespace brimblet {

/// A ring of units of one template, each made when its turn first comes.
class PoolRing {
public:
    /// Hands `values` to the next unit, busy or not, and returns it. Units are children of `pool`, and
    /// `size` counts only in the first request. Null, with a logged error, if the pool is set up wrongly.
    IPoolUnit* Request(SceneObject& pool, const Template& source, int size, PoolMessage values);

    std::span<IPoolUnit* const> Units() const { return _mPoolUnitArray; }

private:
    std::vector<IPoolUnit*> _mPoolUnitArray;
    std::size_t sCurntArrayPos = 0;
};

/// One ring for each of several templates.
class PoolRings {
public:
    /// As `PoolRing::Request`, for the template whose index is `values[typeSlot]`.
    IPoolUnit* Request(SceneObject& pool, const std::vector<Template>& sources, int size, PoolMessage values,
                       std::size_t typeSlot);

private:
    std::vector<PoolRing> mRings;
};

}  // namespace brimblet
