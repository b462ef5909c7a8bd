#pragma once

#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"

namespace engine {

/// Begins the frame that gives a client an object; the initial parts of its behaviours follow.
struct SpawnHeader {
    /// Where the client takes the object from, and what `index` is then.
    enum class Source : std::uint32_t { Scene, Prefab, OtherPlayer, OwnPlayer };

    NetId id = NetId::None;
    Source source = Source::Scene;
    /// The scene key, or the place among the spawnable templates.
    std::uint32_t index = 0;
    Vec3 position{0.0f};
    Vec3 angles{0.0f};

    void Write(NetWriter& writer) const {
        writer.WriteAll(id, static_cast<std::uint32_t>(source), index, position, angles);
    }

    void Read(NetReader& reader) {
        reader.Read(id);
        source = static_cast<Source>(reader.Next<std::uint32_t>());
        reader.ReadAll(index, position, angles);
        reader.Require(id != NetId::None && source <= Source::OwnPlayer);
    }
};

}  // namespace engine
