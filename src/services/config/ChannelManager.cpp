/*
 * Keeps the build's channel in a single instance and reads its configuration through
 * SdkConfigManager_RunTime, turning a failed load into a logged error.
 */
#include "services/config/ChannelManager.h"

#include <exception>

#include "engine/core/Log.h"
#include "services/config/SdkConfigManager_RunTime.h"
#include "utility/Engine.h"

namespace brimblet {

ChannelManager::ChannelManager() : mChannel(emChannel::BRIMBLET_CHANNEL) {}

ChannelManager& ChannelManager::Instance() {
    static ChannelManager instance;
    return instance;
}

const SdkConfig& ChannelManager::config() const {
    try {
        return SdkConfigManager_RunTime::config();
    } catch (const std::exception& error) {
        Log::Error("The channel's configuration cannot be loaded: {}", error.what());
        // Static, because the reference returned must outlive the call.
        static const SdkConfig kEmpty;
        return kEmpty;
    }
}

}  // namespace brimblet
