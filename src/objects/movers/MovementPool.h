#pragma once

#include <vector>

#include "utility/Pool.h"

namespace brimblet {

/// A ring of pooled movers for each of several templates.
class MovementPool : public QyvBehaviour {
public:
    static inline Handle<MovementPool> Ins;

    int mPoolSize = Pool::kDefaultSize;
    std::vector<Template> mSourceUnit;

    /// `values[7]` is the template's index; the unit gets the whole message.
    virtual void Leaping(PoolMessage values) {
        mRings.Request(Object(), mSourceUnit, mPoolSize, values, kTypeSlot);
    }

private:
    static constexpr std::size_t kTypeSlot = 7;

    void OnWake() override { Ins = this; }

    PoolRings mRings;
};

}  // namespace brimblet
