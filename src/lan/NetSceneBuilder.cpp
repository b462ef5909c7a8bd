/*
 * Builds the same course on every peer from one plan per block. The host draws the plan, keeps it
 * as a message for joiners, builds it, sends it, and then spawns its monsters and star. A client
 * turns the message back into a plan and builds it with the same BuildSegment. Monsters that
 * arrive ahead of their block are held inactive, and each new block triggers another look at them.
 */
#include "lan/NetSceneBuilder.h"

#include <utility>

#include "engine/core/Log.h"
#include "hero/level/LevelRoot.h"
#include "lan/GameNetManager.h"
#include "lan/NetGameProcess.h"
#include "lan/RaceCalls.h"
#include "levels/map/RandomMap.h"

namespace brimblet {
namespace {

// The message repeats the plan's type counts; changing only one side stops the build here.
static_assert(BuildOneMessage::kMovementTypes == SegmentPlan::kMoverTypes);
static_assert(BuildOneMessage::kGunTypes == SegmentPlan::kGunTypes);

constexpr int kFirstBlock = 1;
constexpr int kPushDelaySteps = 5;

/// A race is short, so each block is as much harder as this many levels of the climb.
int DifficultyOf(int block) {
    constexpr int kLevelsPerBlock = 25;
    // Block 1 gives 1, block 2 gives 26 and block 3 gives 51.
    return 1 + (block - kFirstBlock) * kLevelsPerBlock;
}

BuildOneMessage ToMessage(const SegmentPlan& plan, int block) {
    BuildOneMessage msg;
    msg.buildLevel = block;
    msg.shownLevel = DifficultyOf(block);
    msg.currentHeight = race::BlockBottom(block);
    // Each object adds one element to every array of its kind, which keeps the indices aligned for
    // ToPlan.
    for (const auto& mover : plan.movers) {
        msg.movementType.push_back(mover.type);
        msg.movementLocalPosition.push_back(mover.position);
        msg.movementEndPoint.push_back(mover.endPoint);
        msg.movementIsVertical.push_back(mover.isVertical);
    }
    for (const auto& rigid : plan.blocks) {
        msg.rigidLocalPosition.push_back(rigid.position);
        msg.rigidLocalScale.push_back(rigid.scale);
    }
    for (const auto& nail : plan.nails) {
        msg.nailLocalPosition.push_back(nail.position);
        msg.nailLocalAngle.push_back(nail.angles);
        msg.nailStartDelay.push_back(nail.startDelay);
    }
    for (const auto& gun : plan.guns) {
        msg.gunType.push_back(gun.type);
        msg.gunLocalPosition.push_back(gun.position);
        msg.gunLocalAngle.push_back(gun.angles);
        msg.gunStartDelay.push_back(gun.startDelay);
    }
    for (const auto& push : plan.pushes) {
        msg.pushLocalPosition.push_back(push.position);
        msg.pushStartDelay.push_back(push.startDelay);
    }
    if (plan.superStar) msg.superStarLocalPosition.push_back(*plan.superStar);
    return msg;
}

/// Without monsters and star.
SegmentPlan ToPlan(const BuildOneMessage& msg) {
    SegmentPlan plan;
    // Each loop takes its count from one array and indexes the others with it, so arrays of a kind
    // must be equally long.
    for (std::size_t i = 0; i < msg.movementType.size(); ++i) {
        plan.movers.push_back({msg.movementType[i], msg.movementLocalPosition[i], msg.movementEndPoint[i],
                               msg.movementIsVertical[i]});
    }
    for (std::size_t i = 0; i < msg.rigidLocalPosition.size(); ++i) {
        plan.blocks.push_back({msg.rigidLocalPosition[i], msg.rigidLocalScale[i]});
    }
    for (std::size_t i = 0; i < msg.nailLocalPosition.size(); ++i) {
        plan.nails.push_back({msg.nailLocalPosition[i], msg.nailLocalAngle[i], msg.nailStartDelay[i]});
    }
    for (std::size_t i = 0; i < msg.gunType.size(); ++i) {
        plan.guns.push_back(
            {msg.gunType[i], msg.gunLocalPosition[i], msg.gunLocalAngle[i], msg.gunStartDelay[i]});
    }
    for (std::size_t i = 0; i < msg.pushLocalPosition.size(); ++i) {
        plan.pushes.push_back({msg.pushLocalPosition[i], msg.pushStartDelay[i]});
    }
    return plan;
}

}  // namespace

NetSceneBuilder::NetSceneBuilder(SegmentTemplates templates) : SegmentTemplates(std::move(templates)) {
    Bind(calls::RpcBuildOne, [this](const BuildOneMessage& msg) { BuildOne(msg); });
}

void NetSceneBuilder::Init() {
    // Called for each added player, but only the first call on the server builds anything.
    if (!IsServer() || hasInit) return;
    RandomMap::Init();
    Log::Info("builder start");
    for (std::size_t slot = 0; slot < msgArray.size(); ++slot) BuildOne();
    // Set last, so that neither OnFrame nor a joiner's job acts on a half-filled array.
    hasInit = true;
}

SceneObject& NetSceneBuilder::BuildOne() {
    // Takes the number and moves on: the first three calls give 1, 2 and 3 and leave 4.
    const int block = NetGameProcess::singleton->buildLevel++;
    const int difficulty = DifficultyOf(block);
    const auto plan =
        SegmentPlan::Draw(RandomMap::GetSingleMapWithDefaultRandom(difficulty), difficulty, kPushDelaySteps);
    // The slot is read before Push adds the new root. `bom` refers to the stored element, so the
    // peers are sent exactly what later joiners get.
    const BuildOneMessage& bom = msgArray[mSegments.CurrentFocus()] = ToMessage(plan, block);

    SceneObject& root = BuildSegment(plan, block, bom.currentHeight, block == kFirstBlock);
    mSegments.Push(root);
    // Before the monsters, so that they find their floor on every peer.
    Send(calls::RpcBuildOne, bom);

    GameNetManager& manager = *GameNetManager::Ins;
    // Monsters are not in the message and the star is there only for information, so clients get
    // both by spawning.
    for (const auto& monster : plan.monsters) manager.Spawn(PlaceMonster(root, monster, difficulty));
    if (plan.superStar) manager.Spawn(PlaceSuperStar(root, *plan.superStar));
    return root;
}

// Reached by the remote call for a new block, and through GameNetManager::ClientLogin for those
// sent to a joiner.
void NetSceneBuilder::BuildOne(const BuildOneMessage& msg) {
    // Whoever joins as a block is built hears of it twice.
    if (IsServer() || LevelRoot::rootTransform.contains(msg.buildLevel)) return;
    Log::Info("build one on client");
    BuildSegment(ToPlan(msg), msg.buildLevel, msg.currentHeight, msg.buildLevel == kFirstBlock);
    // The list is emptied before the loop because HoldUntilBuilt may add to it again. With
    // monsters held for blocks 2 and 3, the arrival of block 2 wakes the first and puts the second
    // back. Monsters destroyed meanwhile drop out.
    for (const auto& monster : std::exchange(mHeld, {})) {
        if (monster) HoldUntilBuilt(*monster);
    }
}

void NetSceneBuilder::HoldUntilBuilt(SceneObject& monster) {
    // The block is worked out from the monster's height, so its position must be set before this
    // call.
    const bool built = LevelRoot::rootTransform.contains(race::LevelAt(monster.Position()));
    monster.SetActive(built);
    if (!built) mHeld.emplace_back(monster);
}

void NetSceneBuilder::OnFrame() {
    // `hasInit` stays false on a client, so only the host builds ahead here.
    if (hasInit && mSegments.IsNextDue()) BuildOne();
}

}  // namespace brimblet
