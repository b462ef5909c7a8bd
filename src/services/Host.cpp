/*
 * Holds the one installed host, forwards calls to it by class and method name, and queues its
 * replies until a system in the Messages phase hands them to the agent. Install has to come before
 * any call, since Current throws without a host, and its first run also registers that delivery.
 */
#include "services/Host.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "services/SdkManager.h"

namespace brimblet {
namespace {

struct QueuedReply {
    std::string name;
    std::string text;
};

std::shared_ptr<Host> gHost;
std::vector<QueuedReply> gReplies;

void DeliverReplies() {
    // Taken first: what the agent's reactions cause waits for the next frame.
    for (const QueuedReply& reply : std::exchange(gReplies, {})) {
        // Looked up again for each reply, because the reaction to the one before may have changed
        // the scene.
        const SceneObject* object = World::Find(SdkManager::ObjectName);
        auto* agent = object != nullptr ? object->Get<SdkAgent::AgentBase>() : nullptr;
        try {
            if (agent == nullptr || !agent->Receive(reply.name, reply.text)) {
                Log::Info("Nobody receives the host's reply {}", reply.name);
            }
        } catch (const HostError& error) {
            // Caught inside the loop so that one failure does not lose the replies after it, which
            // are no longer in the queue.
            Log::Error("The host failed after its reply {}: {}", reply.name, error.what());
        }
    }
}

template <class T>
T ResultAs(const Host::Result& result, std::string_view method) {
    // An empty result (monostate) counts as a wrong type too, so it throws instead of passing for
    // false or an empty text.
    if (const T* value = std::get_if<T>(&result)) return *value;
    throw HostError(fmt::format("the host's {} gave a result of the wrong type", method));
}

}  // namespace

void Host::Install(std::shared_ptr<Host> host) {
    static bool delivering = false;
    if (!std::exchange(delivering, true)) World::AddSystem(World::Phase::Messages, DeliverReplies);
    gHost = std::move(host);
}

Host& Host::Current() {
    if (!gHost) throw HostError("there is no host application");
    return *gHost;
}

void Host::Reply(std::string name, std::string text) {
    gReplies.push_back({std::move(name), std::move(text)});
}

void HostClass::Call(std::string_view method, const Host::Arguments& arguments) const {
    Host::Current().Call(name, method, arguments);
}

bool HostClass::CallForBool(std::string_view method, const Host::Arguments& arguments) const {
    return ResultAs<bool>(Host::Current().Call(name, method, arguments), method);
}

std::string HostClass::CallForText(std::string_view method, const Host::Arguments& arguments) const {
    return ResultAs<std::string>(Host::Current().Call(name, method, arguments), method);
}

}  // namespace brimblet
