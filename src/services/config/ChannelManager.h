#pragma once

#include <map>
#include <string>

#include "services/config/SdkConfig.h"

namespace brimblet {

/// The store channel that this build is for, and its configuration.
class ChannelManager {
public:
    static ChannelManager& Instance();

    emChannel Channel() const { return mChannel; }
    void SetChannel(emChannel channel) { mChannel = channel; }

    /// An empty configuration, without tags, while the real one cannot be loaded.
    const SdkConfig& config() const;
    const std::string& statisticsId() const { return config().statisticsId; }
    const std::string& packageName() const { return config().packageName; }
    const std::map<std::string, std::string>& appParams() const { return config().appParams; }

private:
    ChannelManager();

    emChannel mChannel;
};

}  // namespace brimblet
