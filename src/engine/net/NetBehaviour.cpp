/*
 * Routes encoded calls by the role of the active `NetManager`: commands run directly on a host or
 * travel from a client, while remote calls leave only from a host. A call that may not be sent is
 * logged and dropped, not thrown.
 */
#include "engine/net/NetBehaviour.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/net/NetClient.h"
#include "engine/net/NetManager.h"
#include "engine/net/NetServer.h"

namespace engine {

NetIdentity& NetBehaviour::Identity() const {
    // Looked up on first use and then kept, so later calls skip the search.
    if (mIdentity == nullptr) mIdentity = Object().Get<NetIdentity>();
    if (mIdentity == nullptr) throw std::logic_error(Object().Path() + " has no NetIdentity");
    return *mIdentity;
}

void NetBehaviour::SendCommand(std::string_view name, Sender sender, ByteView frame) const {
    const NetManager* manager = NetManager::Active();
    if (manager == nullptr) {
        Log::Error("Command function {} called on server.", name);
    } else if (frame.empty()) {
        Log::Error("The arguments of {} are too long to send", name);
    } else if (sender == Sender::Owner && !IsLocalPlayer()) {
        // Tested before the host branch, so the host too is refused owner-only commands on another
        // player's object.
        Log::Error("{} was called on an object of another player", name);
    } else if (manager->IsHosting()) {
        manager->Server()->RunOwnCommand(frame);
    } else {
        manager->Client()->Send(frame);
    }
}

void NetBehaviour::SendRemoteCall(std::string_view name, ByteView frame) {
    const NetManager* manager = NetManager::Active();
    if (manager == nullptr || !manager->IsHosting()) {
        Log::Error("RPC Function {} called on client.", name);
    } else if (frame.empty()) {
        Log::Error("The arguments of {} are too long to send", name);
    } else {
        manager->Server()->SendToReady(frame);
    }
}

}  // namespace engine
