#pragma once

#include <array>

#include "engine/net/NetBehaviour.h"
#include "utility/Countdown.h"
#include "utility/Engine.h"

namespace brimblet {

class Hero;

/// Shows on the other peers what happens to a hero on its own, and settles a player who joins late.
class NetHeroRPC : public NetBehaviour {
public:
    /// The host's answer to a joiner: the highest portal of the race.
    struct OnGetLastPortalPositionMessage {
        static constexpr FrameKind kKind{1002};

        Vec3 lastPortalPosition{0.0f};

        void Write(NetWriter& writer) const { writer.Write(lastPortalPosition); }
        void Read(NetReader& reader) { reader.Read(lastPortalPosition); }
    };

    /// A remote hero blinks after a spent shield; the hero clears the flag when the countdown is over.
    bool isDoubleLifeSwitchBadass = false;
    Countdown doubleLifeSwitchBadassCountdown{3.0f};

    NetHeroRPC();

    // The local hero reports its events through these, on the host and on a client alike.
    void CallDeath();
    void CallResetStateToAlive();
    void CallCmdGetShiled();
    void CallCmdShiledConsume();
    void CallCmdSuperModeStart();
    void CallCmdSuperModeEnd();

private:
    void OnStart() override;

    void CmdGetLastPortalPosition(NetId clientId);
    void OnGetLastPortalPosition(const OnGetLastPortalPositionMessage& message);

    void RpcDeath();
    void RpcResetStateToAlive();
    void RpcSetHeroDeathWithoutEffect();
    void RpcGetShiled();
    void RpcShiledConsume();
    void RpcSuperModeStart();
    void RpcSuperModeEnd();

    Hero& GetHero() const;

    bool mStarted = false;
    /// On the owner's copy: the last that it reported was a death.
    bool mReportedDead = false;
    /// Oldest first. An honest player's earlier ones lie levels below; a rogue's would pile up without end.
    std::array<Handle<SceneObject>, 3> mGraves;
};

}  // namespace brimblet
