/*
 * Switches one component between listening for hosts and announcing one. Either role is entered
 * only from idle and left through Leave, so going from one to the other takes a stop first. While
 * a role lasts, OnFrame drives its socket: it transmits, or passes what has arrived to the host
 * table.
 */
#include "lan/MyDiscovery.h"

#include "engine/core/Log.h"
#include "engine/net/NetSettings.h"
#include "engine/net/NetText.h"

namespace brimblet {
namespace {

std::uint16_t Port() {
    return NetSettings::Current().discoveryPort.value_or(MyDiscovery::BROADCAST_PORT);
}

}  // namespace

void MyDiscovery::Init() {
    // A repeated call leaves a running role alone.
    if (!hasInit()) mState = State::Idle;
}

void MyDiscovery::StartDiscovering() {
    if (!hasInit()) return Log::Error("Discovery has not init");
    if (isDiscovering()) return Log::Error("Discovery is already diacovering");
    if (isBroadcasting()) return Log::Error("Discovery is droadcasting");

    mSocket = BroadcastSocket::Open(Port(), kCredentials);
    if (!mSocket) return Log::Error("StartDiscovering AddHost failed");
    mState = State::Listening;
    Log::Info("start discovering");
}

void MyDiscovery::StopDiscovering() {
    Leave(State::Listening, "has not discovering");
}

void MyDiscovery::StartBroadcast(const std::string& text) {
    if (!hasInit()) return Log::Error("Discovery has not init");
    if (isDiscovering()) return Log::Error("Discovery is diacovering");
    if (isBroadcasting()) return Log::Error("Discovery is already droadcasting");

    // The discovery port is only the destination here; the sender does not open it as a listener
    // does.
    auto socket = BroadcastSocket::Open(0, kCredentials);
    if (!socket) return Log::Error("StartBroadcast AddHost failed");
    mBroadcastData = text;
    // Any nonzero result is an error. The socket is still local then, so it closes on return and
    // the state stays idle.
    if (const int error = socket->StartBroadcast(Port(), StringToBytes(text), BROADCAST_INTERVAL)) {
        return Log::Error("StartBroadcastDiscovery error : {}", error);
    }
    mSocket = std::move(socket);
    mState = State::Broadcasting;
    Log::Info("start broadcasting : {}", text);
}

void MyDiscovery::StopBroadcast() {
    Leave(State::Broadcasting, "has not broadcasting");
}

void MyDiscovery::Leave(State role, std::string_view complaint) {
    if (!hasInit()) return Log::Error("has not init");
    // Stopping the other role is refused, so a stray StopBroadcast cannot end listening.
    if (mState != role) return Log::Error("{}", complaint);

    mSocket.reset();
    mHeard.Clear();
    mState = State::Idle;
    Log::Info("Stopped broadcasting");
}

void MyDiscovery::OnFrame() {
    if (isBroadcasting()) mSocket->Transmit();
    if (!isDiscovering()) return;
    for (const auto& [address, payload] : mSocket->Receive()) mHeard.Hear(address, payload);
}

Bytes MyDiscovery::StringToBytes(std::string_view text) {
    return ToUtf16Le(text);
}

std::string MyDiscovery::BytesToString(ByteView bytes) {
    return FromUtf16Le(bytes).value_or("");
}

}  // namespace brimblet
