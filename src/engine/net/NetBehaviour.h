#pragma once

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/net/NetCall.h"
#include "engine/net/NetIdentity.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class SyncedField;

/// A behaviour beside a `NetIdentity`, with commands, remote calls and `Synced` fields. It binds the bodies
/// of its calls in its constructor.
class NetBehaviour : public Behaviour {
public:
    NetIdentity& Identity() const;
    NetId Id() const { return Identity().Id(); }
    bool IsServer() const { return Identity().IsServer(); }
    bool IsLocalPlayer() const { return Identity().IsLocalPlayer(); }

protected:
    /// On every peer, once the object has its id and before it starts. What the host sets here is part of
    /// the state that clients first see.
    virtual void OnSpawned() {}

    /// `body` is a function of the call's arguments; it runs only if all of them decode and are legal.
    template <FrameKind Kind, class... Args, class Body>
    void Bind(const NetCall<Kind, Args...>& call, Body body) {
        const auto run = [accepts = call.accepts, body](NetReader& reader) {
            const std::tuple<Args...> arguments{reader.Next<Args>()...};
            if (!reader.Complete() || (accepts != nullptr && !std::apply(accepts, arguments))) return false;
            std::apply(body, arguments);
            return true;
        };
        mBindings.push_back({Kind, call.id, call.name, call.sender, run});
    }

    /// A command runs at once on the host, and travels from a client that may send it. A remote call goes
    /// to every ready connection; the host's own copy hears it with the next messages.
    template <FrameKind Kind, class... Args>
    void Send(const NetCall<Kind, Args...>& call, const std::type_identity_t<Args>&... arguments) {
        const Bytes frame = EncodeFrame(Kind, call.id, Id(), arguments...);
        if constexpr (Kind == FrameKind::Command) {
            SendCommand(call.name, call.sender, frame);
        } else {
            SendRemoteCall(call.name, frame);
        }
    }

private:
    friend class NetIdentity;
    friend class SyncedField;

    struct Binding {
        FrameKind kind;
        std::uint32_t id;
        std::string_view name;
        Sender sender;
        std::function<bool(NetReader&)> run;
    };

    void SendCommand(std::string_view name, Sender sender, ByteView frame) const;
    static void SendRemoteCall(std::string_view name, ByteView frame);

    std::vector<Binding> mBindings;
    std::vector<SyncedField*> mFields;
    std::uint32_t mChanged = 0;
    mutable NetIdentity* mIdentity = nullptr;
};

}  // namespace engine
