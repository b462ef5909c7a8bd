#pragma once

#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"
#include "utility/Engine.h"

namespace brimblet {

/// Tells a client that it is about to be disconnected.
struct KickOutMessage {
    static constexpr FrameKind kKind{1003};
    static constexpr int kRoomFull = 1;

    int kickOutType = kRoomFull;

    void Write(NetWriter& writer) const { writer.Write(kickOutType); }
    /// The kind of the frame says it all.
    static void Read(NetReader& reader) { reader.SkipRest(); }
};

}  // namespace brimblet
