#pragma once

#include <array>
#include <vector>

#include "engine/net/NetBehaviour.h"
#include "lan/BuildOneMessage.h"
#include "levels/builders/SegmentRing.h"
#include "levels/builders/SegmentTemplates.h"

namespace brimblet {

/// Builds the race course. The host generates each block two levels ahead of its own hero and sends it; a
/// client builds what it is sent. Monsters and stars are spawned.
class NetSceneBuilder : public NetBehaviour, public SegmentTemplates {
public:
    static inline Handle<NetSceneBuilder> Ins;

    /// On the host, once `hasInit` is set: the three newest blocks by slot, for those who join.
    std::array<BuildOneMessage, SegmentRing::MAX_BLOCK_COUNT> msgArray;
    bool hasInit = false;
    /// Not used: a block holds no coins, saws or gift boxes.
    Template CoinPrefab, SawsPrefab, giftBox;

    explicit NetSceneBuilder(SegmentTemplates templates);

    /// On the host, the first time: builds the first three blocks.
    void Init();
    /// On the host: generates, builds and sends the next block; returns its root.
    SceneObject& BuildOne();
    /// On a client: builds the block, unless it stands already.
    void BuildOne(const BuildOneMessage& msg);
    /// On a client: keeps a monster switched off while the block under it has not arrived.
    void HoldUntilBuilt(SceneObject& monster);

private:
    void OnWake() override { Ins = this; }
    void OnFrame() override;

    SegmentRing mSegments;
    std::vector<Handle<SceneObject>> mHeld;
};

}  // namespace brimblet
