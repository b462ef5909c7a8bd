#pragma once

#include <optional>
#include <string>

#include "services/Host.h"
#include "services/config/SdkConfig.h"

namespace brimblet {

/// The channel's configuration, which ships as ciphered JSON among the assets.
class SdkConfigManager_RunTime {
public:
    static std::string FilePath();

    /// Loaded on first use and then kept. Throws if it cannot be; the next use tries again.
    static const SdkConfig& config();
    static void LoadConfig(const std::string& path = FilePath());

    /// Pushes the configuration to the host. A failure is logged, and the game goes on without.
    static void SyncConfig();
    static void SyncConfigPair(const HostClass& configClass, const std::string& key,
                               const std::string& value);

    /// For the tooling, which alone may write among the assets. Throws if the file cannot be written.
    static void SaveConfig(const SdkConfig& config, const std::string& path = FilePath());

private:
    static inline std::optional<SdkConfig> _config;
};

}  // namespace brimblet
