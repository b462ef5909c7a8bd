#pragma once

#include <vector>

#include "utility/QyvBehaviour.h"

namespace brimblet {

class CubeShinDisappear;
class GrowIn;
class LittleLock;
class Sofa;

/// What the checkpoints of the climb and of the tutorial share: a padlock, the boxes that sell its opening,
/// and the sofa that comes after.
class CheckPointGate : public QyvBehaviour {
public:
    /// The hero revives this far below the checkpoint.
    static constexpr float kRevivalDrop = 2.0f;

    /// The boxes.
    std::vector<Handle<CubeShinDisappear>> checkpointTriggerDisappearAnimArray;
    Handle<LittleLock> littleLock;
    /// Switched off on opening.
    std::vector<Handle<BoxCollider>> colliderNeedDisable;
    Handle<GrowIn> sofaShowup;
    Handle<Sofa> mySofa;

    /// Opens the checkpoint. Opening it again plays nothing twice.
    virtual void SetCheckPointToThis();
    void SofaShow();
    /// The padlock has sprung: the boxes go.
    void CheckpointTriggerDisappera();

protected:
    Vec3 RevivalPoint() const { return Object().Position() - Vec3{0.0f, kRevivalDrop, 0.0f}; }
};

}  // namespace brimblet
