#pragma once

#include <algorithm>
#include <list>
#include <utility>

#include "engine/core/Callback.h"

namespace engine {

/// A broadcast. Listeners are called in the order they joined, and leave by being destroyed.
template <class... Args>
class Signal {
public:
    /// Takes the arguments of a `Callback`: (owner, &Owner::Method), (owner, lambda) or (function).
    template <class... Parts>
    void Connect(Parts&&... parts) {
        if (mEmitting == 0) mListeners.remove_if([](const Listener& each) { return !each.Live(); });
        mListeners.push_back({Callback<Args...>(std::forward<Parts>(parts)...)});
    }

    void Disconnect(const Tracked& owner) {
        for (Listener& each : mListeners) each.left = each.left || each.call.IsOwnedBy(owner);
    }

    bool HasListeners() const {
        return std::any_of(mListeners.begin(), mListeners.end(),
                           [](const auto& each) { return each.Live(); });
    }

    /// Whoever joins during a broadcast does not hear it.
    void Emit(Args... args) {
        ++mEmitting;
        auto each = mListeners.begin();
        for (auto count = mListeners.size(); count > 0; --count, ++each) {
            if (!each->left) each->call(args...);
        }
        --mEmitting;
    }

private:
    struct Listener {
        Callback<Args...> call;
        bool left = false;

        bool Live() const { return !left && call; }
    };

    std::list<Listener> mListeners;
    int mEmitting = 0;
};

}  // namespace engine
