#pragma once

#include <array>
#include <vector>

#include "objects/switches/Switchable.h"

namespace brimblet {

class ConveyorBelts;

/// Sends an object between two anchors as a switch opens and closes it.
class SwitchableMovement : public Switchable {
public:
    /// Units per second.
    float Speed = 3.0f;
    /// What moves.
    Handle<Transform> focus;
    /// Its closed and its open position.
    std::array<Handle<Transform>, 2> anchor;
    /// Gets each frame's displacement, and keeps the last one; may be empty.
    Handle<ConveyorBelts> speedOutput;
    /// While this is behind the play plane, the colliders are off; may be empty.
    Handle<Transform> colliderEnableCheckPoint;

    bool IsOpen() const { return mIsOpen; }

    void OnOpen() override;
    void OnClose() override;

private:
    void OnStart() override;
    void OnFrame() override;

    void HeadFor(bool open);
    void Move();
    void ColliderHide();
    void ColliderShow();

    bool mIsOpen = false;
    bool isColliderHide = false;
    Vec3 target{};
};

/// Closes some movers and opens others when it is opened itself.
class MovementSwitchComponent : public Switchable {
public:
    std::vector<Handle<SwitchableMovement>> switchableMovementTargetComponentCloseArrray;
    std::vector<Handle<SwitchableMovement>> switchableMovementTargetComponentOpenArrray;

    void OnOpen() override;
};

}  // namespace brimblet
