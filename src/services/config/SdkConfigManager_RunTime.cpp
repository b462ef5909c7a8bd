/*
 * Reads the channel's configuration from an enciphered asset, keeps it for the process and passes
 * it to the host. LoadConfig reads, deciphers and parses, and SaveConfig takes the opposite way
 * with the same key. SyncConfig gets its data through config(), so it may be what triggers the
 * first load.
 */
#include "services/config/SdkConfigManager_RunTime.h"

#include <fstream>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "utility/EncryptHandler.h"
#include "utility/Engine.h"
#include "utility/FileUtil.h"
#include "utility/fsUtil.h"

namespace brimblet {
namespace {

namespace EncryptHandler = Zanq::Vokl::EncryptHandler;

// Set by the build and used in both directions, so the build that writes the file and the one that
// reads it must share the value.
constexpr std::string_view secretKey = BRIMBLET_CONFIG_PASSWORD;

}  // namespace

std::string SdkConfigManager_RunTime::FilePath() {
    return Paths::Assets().string() + "/wug.bytes";
}

const SdkConfig& SdkConfigManager_RunTime::config() {
    if (!_config) LoadConfig();
    return _config.value();
}

void SdkConfigManager_RunTime::LoadConfig(const std::string& path) {
    // Assigned only after all three steps succeed, so a failed reload keeps the earlier
    // configuration.
    _config = fsUtil::ParseJson<SdkConfig>(EncryptHandler::Decrypt(secretKey, Wug::FileUtil::ReadFile(path)));
}

void SdkConfigManager_RunTime::SyncConfig() {
    try {
        const HostClass& configClass = hostClasses::Config;
        // Inside the try because the load may throw. A failure further down leaves the host with
        // whatever was sent before it.
        const SdkConfig& own = config();
        configClass.Call("syncConfig", {own.channelName, own.channelId, own.packageName, own.statisticsId});
        for (const auto& [key, value] : own.appParams) SyncConfigPair(configClass, key, value);
        configClass.Call("syncServiceInfo", {own.serviceInfo});
    } catch (const std::exception&) {
        Log::Error("Sync SdkConfig Error!");
    }
}

void SdkConfigManager_RunTime::SyncConfigPair(const HostClass& configClass, const std::string& key,
                                              const std::string& value) {
    configClass.Call("syncConfigPair", {key, value});
}

void SdkConfigManager_RunTime::SaveConfig(const SdkConfig& config, const std::string& path) {
    // Not through FileUtil, which guards the assets against the running game.
    std::ofstream file(path);
    file << EncryptHandler::Encrypt(secretKey, fsUtil::ToJson(config));
    // Closed before the check, since buffered text may fail to be written only at this point.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace brimblet
