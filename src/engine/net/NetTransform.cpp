/*
 * Sends the local player's pose on every second frame and plays received poses back on the other
 * copies. Receive fills the track that OnFrame drains; since it refuses poses for the local
 * player, that object's track stays empty and OnFrame leaves it alone.
 */
#include "engine/net/NetTransform.h"

#include "engine/net/NetClient.h"
#include "engine/net/NetManager.h"
#include "engine/net/NetServer.h"

namespace engine {
namespace {

// Playback runs six frames late, which spans three poses at this rate; a larger step leaves less
// room for losses.
constexpr int kFramesPerPose = 2;

}  // namespace

bool NetTransform::Receive(const NetIdentity& identity, NetReader& reader) {
    const auto pose = reader.Next<Pose>();
    auto* follower = identity.Object().Get<NetTransform>();
    if (!reader.Complete() || follower == nullptr || identity.IsLocalPlayer()) return false;
    follower->mTrack.Add(pose);
    return true;
}

void NetTransform::OnFrame() {
    const auto pose = mTrack.Advance();
    if (!pose) return;
    Object().GetTransform().SetPosition(pose->position);
    if (turning) turning->GetTransform().SetLocalAngles({0.0f, 0.0f, pose->angle});
}

void NetTransform::OnLateFrame() {
    const NetManager* manager = NetManager::Active();
    if (manager == nullptr || !IsLocalPlayer() || Clock::Frame() % kFramesPerPose != 0) return;
    const Pose pose{static_cast<std::uint32_t>(Clock::Frame()), Object().Position(),
                    turning ? turning->GetTransform().LocalAngles().z : 0.0f};
    const Bytes frame = EncodeFrame(FrameKind::Pose, Id(), pose);
    if (manager->IsHosting()) {
        // A lost pose is not worth resending, as PoseTrack ignores any that arrives after a newer
        // one.
        manager->Server()->SendToOthers(frame, Channel::Unreliable);
    } else {
        manager->Client()->Send(frame, Channel::Unreliable);
    }
}

}  // namespace engine
