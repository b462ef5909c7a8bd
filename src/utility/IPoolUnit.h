#pragma once

#include <initializer_list>
#include <span>

namespace brimblet {

/// The arguments of a pool request; each pool defines their layout. It only views them, for the length of
/// the call: `pool.Leaping({x, y})`.
class PoolMessage : public std::span<const float> {
public:
    using span::span;
    PoolMessage(std::initializer_list<float> values) : span(values.begin(), values.size()) {}
};

/// Something that a pool hands out again and again.
class IPoolUnit {
public:
    /// Once, right after the unit was made.
    virtual void onCreate(PoolMessage values) = 0;
    /// On every request that reaches the unit, even while it is still busy with the last.
    virtual void Leaping(PoolMessage values) = 0;
    /// Retires the unit. The pool never calls this.
    virtual void Down(PoolMessage values) = 0;

protected:
    virtual ~IPoolUnit() = default;
};

}  // namespace brimblet
