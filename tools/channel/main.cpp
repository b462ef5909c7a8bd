// Turns a channel's readable configuration into the ciphered file that the game ships with.
// "tag" is a sum of emSdkTag bits: 1 means no advertisements.

#include <exception>

#include "engine/core/Log.h"
#include "services/config/SdkConfigManager_RunTime.h"
#include "utility/Engine.h"
#include "utility/FileUtil.h"
#include "utility/fsUtil.h"

int main(int argc, char** argv) {
    using namespace brimblet;
    if (argc != 3) {
        Log::Error("usage: brimblet-channel CONFIG.json OUTPUT");
        return 2;
    }
    try {
        auto config = fsUtil::ParseJson<SdkConfig>(Wug::FileUtil::ReadFile(argv[1]));
        config.Trim();
        SdkConfigManager_RunTime::SaveConfig(config, argv[2]);
    } catch (const std::exception& error) {
        Log::Error("{}: {}", argv[1], error.what());
        return 1;
    }
    return 0;
}
