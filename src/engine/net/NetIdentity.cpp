/*
 * Writes the synchronised fields of an object's behaviours, reads them back on another peer, and
 * matches received calls to bound functions. Fields carry no names on the wire: both directions
 * walk `Behaviours()` and each `mFields` in order, so peers need the same behaviours and fields in
 * the same order.
 */
#include "engine/net/NetIdentity.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/net/NetConnection.h"
#include "engine/net/Synced.h"

namespace engine {

const std::vector<NetBehaviour*>& NetIdentity::Behaviours() const {
    // Looked up once and kept, so a behaviour added after the first non-empty result is not seen.
    if (mBehaviours.empty()) mBehaviours = Object().GetAll<NetBehaviour>();
    return mBehaviours;
}

void NetIdentity::WriteFields(NetWriter& writer, Part part) const {
    for (const NetBehaviour* behaviour : Behaviours()) {
        if (behaviour->mFields.empty()) continue;
        if (part == Part::Delta) writer.Write(behaviour->mChanged);
        for (const SyncedField* field : behaviour->mFields) {
            if (part == Part::Initial || (behaviour->mChanged & field->Bit()) != 0) field->Write(writer);
        }
    }
}

bool NetIdentity::ReadFields(NetReader reader, Part part) {
    const auto forEachField = [this, part](NetReader& source, auto read) {
        for (const NetBehaviour* behaviour : Behaviours()) {
            if (behaviour->mFields.empty()) continue;
            // If the last field's bit is 4, `all` is 4 * 2 - 1 = 7, and a received mask of 8 is a
            // fault.
            const std::uint32_t all = behaviour->mFields.back()->Bit() * 2 - 1;
            const std::uint32_t mask = part == Part::Initial ? all : source.Next<std::uint32_t>();
            source.Require(mask <= all);
            for (SyncedField* field : behaviour->mFields) {
                if ((mask & field->Bit()) != 0) (field->*read)(source);
            }
        }
    };
    // The first pass runs on a copy and must use up the bytes exactly. Only then does the second
    // pass change fields, so a bad frame leaves the object as it was.
    NetReader rehearsal = reader;
    forEachField(rehearsal, &SyncedField::Check);
    if (!rehearsal.Complete()) return false;
    forEachField(reader, &SyncedField::Take);
    return true;
}

bool NetIdentity::HasChanges() const {
    return std::any_of(Behaviours().begin(), Behaviours().end(),
                       [](const NetBehaviour* each) { return each->mChanged != 0; });
}

void NetIdentity::ForgetChanges() {
    for (NetBehaviour* behaviour : Behaviours()) behaviour->mChanged = 0;
}

bool NetIdentity::Receive(FrameKind kind, std::uint32_t callId, NetReader& arguments,
                          const NetConnection* sender) {
    for (const NetBehaviour* behaviour : Behaviours()) {
        for (const NetBehaviour::Binding& binding : behaviour->mBindings) {
            if (binding.id != callId || binding.kind != kind) continue;
            // A null sender may run remote calls only. A connection may run commands only, and
            // must own the object unless the binding allows any player.
            if (sender == nullptr) {
                if (kind == FrameKind::RemoteCall) return binding.run(arguments);
                Log::Error("Command {} called on client.", binding.name);
                return false;
            }
            if (kind == FrameKind::RemoteCall) {
                Log::Error("RPC {} called on server.", binding.name);
                return false;
            }
            return (binding.sender == Sender::AnyPlayer || sender == Owner()) && binding.run(arguments);
        }
    }
    return false;
}

void NetIdentity::AnnounceSpawn() {
    for (NetBehaviour* behaviour : Behaviours()) behaviour->OnSpawned();
}

}  // namespace engine
