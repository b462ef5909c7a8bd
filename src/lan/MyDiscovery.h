#pragma once

#include <memory>
#include <string>

#include "engine/net/Broadcast.h"
#include "engine/scene/Behaviour.h"
#include "lan/HostTable.h"

namespace brimblet {

/// Lets games on one network find each other: it is idle, listens for hosts, or announces one. A request in
/// the wrong state is logged and changes nothing.
class MyDiscovery : public Behaviour {
public:
    static constexpr std::size_t MAX_BROADCAST_MSG_SIZE = BroadcastSocket::kMaxPayloadSize;
    static constexpr std::uint16_t BROADCAST_PORT = 47777;
    static constexpr std::uint32_t BROADCAST_KEY = 2222;
    static constexpr std::uint32_t BROADCAST_VERSION = 1;
    static constexpr std::uint32_t BROADCAST_SUBVERSION = 1;
    static constexpr std::chrono::milliseconds BROADCAST_INTERVAL{1000};
    static constexpr BroadcastCredentials kCredentials{BROADCAST_KEY, BROADCAST_VERSION,
                                                       BROADCAST_SUBVERSION};

    void Init();
    void StartDiscovering();
    /// Forgets every host.
    void StopDiscovering();
    void StartBroadcast(const std::string& text);
    void StopBroadcast();

    bool hasInit() const { return mState != State::Uninitialised; }
    bool isDiscovering() const { return mState == State::Listening; }
    bool isBroadcasting() const { return mState == State::Broadcasting; }
    const std::string& broadcastData() const { return mBroadcastData; }
    /// By address. A host stays listed until listening stops.
    const std::map<std::string, HeardHost>& broadcastReceived() const { return mHeard.Hosts(); }

    /// UTF-16LE, and back; malformed input gives nothing.
    static Bytes StringToBytes(std::string_view text);
    static std::string BytesToString(ByteView bytes);

private:
    enum class State { Uninitialised, Idle, Listening, Broadcasting };

    void OnFrame() override;
    void Leave(State role, std::string_view complaint);

    State mState = State::Uninitialised;
    std::unique_ptr<BroadcastSocket> mSocket;
    std::string mBroadcastData;
    HostTable mHeard;
};

}  // namespace brimblet
