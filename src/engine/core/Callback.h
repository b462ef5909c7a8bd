#pragma once

#include <concepts>
#include <functional>
#include <utility>

#include "engine/core/Handle.h"

namespace engine {

/// A stored call that does nothing once its owner has been destroyed.
template <class... Args>
class Callback {
public:
    using Function = std::function<void(Args...)>;

    Callback() = default;
    /// A call without an owner, for code that lives as long as the process.
    explicit Callback(Function function) : mFunction(std::move(function)) {}
    Callback(const Tracked& owner, Function function)
        : mFunction(std::move(function)), mOwner(owner), mOwned(true) {}
    template <class Owner, class Base>
    requires std::derived_from<Owner, Base> Callback(Owner& owner, void (Base::*method)(Args...))
        : Callback(owner, [&owner, method](Args... args) { (owner.*method)(args...); }) {}

    /// True while calling it would do something.
    explicit operator bool() const { return mFunction && (!mOwned || mOwner); }
    bool IsOwnedBy(const Tracked& owner) const { return mOwner == &owner; }

    void operator()(Args... args) const {
        if (*this) mFunction(args...);
    }

private:
    Function mFunction;
    Handle<const Tracked> mOwner;
    bool mOwned = false;
};

}  // namespace engine
