#pragma once

#include "utility/Pool.h"

namespace brimblet {

/// A saw that stays where it is put. Its message is [x, y].
class StaticSawsPoolUnit : public QyvBehaviour, public IPoolUnit {
public:
    void onCreate(PoolMessage values) override { Down(values); }
    void Leaping(PoolMessage values) override {
        Object().SetActive(true);
        mTransform().SetPosition({values[0], values[1], 0.0f});
    }
    void Down(PoolMessage /*values*/) override { Object().SetActive(false); }
};

class StaticSawsPool : public Pool {
public:
    static inline Handle<StaticSawsPool> Ins;

    using Pool::Leaping;
    /// Places the next saw and returns it, so that the caller can retire it.
    IPoolUnit* Leaping(Vec2 position) { return Request({position.x, position.y}); }

private:
    void OnWake() override { Ins = this; }
};

}  // namespace brimblet
