#pragma once

#include "utility/PoolRing.h"
#include "utility/QyvBehaviour.h"

namespace brimblet {

/// Serves short-lived things from a fixed ring of units, so that play makes and destroys nothing.
class Pool : public QyvBehaviour {
public:
    static constexpr int kDefaultSize = 5;

    int mPoolSize = kDefaultSize;
    /// Its root object must carry an `IPoolUnit`.
    Template mSourceUnit;

    /// Passes `values` to the next unit in turn, busy or not.
    virtual void Leaping(PoolMessage values) { Request(values); }

protected:
    /// The plain request; returns the unit that took it.
    IPoolUnit* Request(PoolMessage values) { return mRing.Request(Object(), mSourceUnit, mPoolSize, values); }
    /// Empty before the first request; after it, an entry is null until its unit is first needed.
    std::span<IPoolUnit* const> mPoolUnitArray() const { return mRing.Units(); }

private:
    PoolRing mRing;
};

}  // namespace brimblet
