// One datagram from a stranger, heard by a lobby.

#include <cstdlib>

#include "lan/MyDiscovery.h"
#include "lan/RaceLimits.h"

using namespace brimblet;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto payload = DecodeBroadcast(MyDiscovery::kCredentials, {data, size});
    // Bytes that do not decode are an ordinary outcome and end the run quietly.
    if (!payload) return 0;
    HostTable table;
    table.Hear("sender", *payload);

    for (const auto& [address, host] : table.Hosts()) {
        const std::string nickName = host.text.substr(HostTable::kPrefix.size());
        // The text must be at least as long as the prefix, or substr throws and the run fails
        // there.
        if (!IsUtf8(nickName) || !race::IsMarkedNickName(nickName + race::kNickNameEnd)) std::abort();
        // The data must decode, and encode back to the same bytes.
        if (ToUtf16Le(FromUtf16Le(host.broadcastData).value()) != host.broadcastData) std::abort();
    }
    return 0;
}
