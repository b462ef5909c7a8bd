#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace engine {

/// Base of everything that a `Handle` can refer to. Each instance borrows a counter that is stepped when
/// the instance goes; counters are recycled but never freed, so a handle can always read its own.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

private:
    template <class>
    friend class Handle;

    std::uint32_t* mGeneration;
};

/// Throws `std::logic_error`.
[[noreturn]] void ThrowEmptyHandle();

/// A reference that does not own its target and reads as empty once the target is destroyed.
/// `T` may be incomplete wherever the handle is only stored, copied or tested.
template <class T>
class Handle {
public:
    constexpr Handle() = default;
    constexpr Handle(std::nullptr_t) {}
    Handle(T& target) : Handle(&target) {}
    Handle(T* target) {
        if (target == nullptr) return;
        mTarget = target;
        mCounter = static_cast<const Tracked*>(target)->mGeneration;
        mGeneration = *mCounter;
    }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : Handle(other.Get()) {}

    /// The target, or null.
    T* Get() const { return mTarget != nullptr && *mCounter == mGeneration ? mTarget : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    /// Both throw on an empty handle: that is a wiring mistake, never a dangling pointer.
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (target == nullptr) ThrowEmptyHandle();
        return *target;
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* mTarget = nullptr;
    const std::uint32_t* mCounter = nullptr;
    std::uint32_t mGeneration = 0;
};

}  // namespace engine
