/*
 * Keeps the latest announcement from each address, numbered in order of arrival.
 */
#include "lan/HostTable.h"

#include <algorithm>

#include "lan/RaceLimits.h"

namespace brimblet {

void HostTable::Hear(const std::string& address, ByteView payload) {
    const auto text = FromUtf16Le(payload);
    if (!text || !text->starts_with(kPrefix)) return;

    const std::string shown = std::string(kPrefix) + race::LimitNickName(text->substr(kPrefix.size()));
    // A repeat renews its own entry, so only a new address can exceed the limit: the 33rd pushes
    // out the lowest `heardAs`.
    mHosts[address] = {Bytes(payload.begin(), payload.end()), shown, ++mHeard};
    if (mHosts.size() > kMaxHosts) {
        mHosts.erase(std::min_element(mHosts.begin(), mHosts.end(), [](const auto& a, const auto& b) {
            return a.second.heardAs < b.second.heardAs;
        }));
    }
}

}  // namespace brimblet
