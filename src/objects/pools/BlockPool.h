#pragma once

#include <array>

#include "utility/Pool.h"

namespace brimblet {

/// A row of the tower, with up to five saws on it. Its message is [y, kind, x of each saw...]; a kind of
/// 0.5 or more has no saws. It retires once the hero has left it far below.
class Block : public QyvBehaviour, public IPoolUnit {
public:
    float height = 0.0f;

    void onCreate(PoolMessage /*values*/) override {}
    void Leaping(PoolMessage values) override;
    void Down(PoolMessage values) override;

private:
    static constexpr std::size_t kMostSaws = 5;

    void OnFrame() override;

    bool isLeaping = false;
    std::array<IPoolUnit*, kMostSaws> unitNeedCallArray{};
};

class BlockPool : public Pool {
public:
    static inline Handle<BlockPool> Ins;

private:
    void OnWake() override { Ins = this; }
};

}  // namespace brimblet
