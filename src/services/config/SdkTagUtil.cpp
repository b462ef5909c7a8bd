/*
 * Tests the tag bits of the channel's configuration and, separately, keeps a list of tag names in
 * a JSON file, which HasTag does not consult.
 */
#include "services/config/SdkTagUtil.h"

#include <fstream>
#include <stdexcept>

#include "engine/platform/Paths.h"
#include "services/config/ChannelManager.h"
#include "utility/FileUtil.h"
#include "utility/fsUtil.h"

namespace brimblet {

bool SdkTagUtil::HasTag(emSdkTag tag) {
    // NoAd is 1, so a configured value of 3 gives 1 & 3 = 1, which is true, and 2 gives 0, which
    // is false. An empty configuration holds 0 and matches no tag.
    return (static_cast<int>(tag) & static_cast<int>(ChannelManager::Instance().config().tag)) != 0;
}

SdkTagUtil& SdkTagUtil::Instance() {
    static SdkTagUtil instance;
    return instance;
}

std::filesystem::path SdkTagUtil::FilePath() {
    return engine::Paths::Assets() / "Utils/Sdk/Config/SdkTags.json";
}

void SdkTagUtil::Load(const std::filesystem::path& path) {
    if (std::filesystem::exists(path)) {
        Tags = fsUtil::ParseJson<std::vector<std::string>>(Wug::FileUtil::ReadFile(path));
        return;
    }
    // Drops names left from an earlier load, so that the new file starts out empty.
    Tags.clear();
    Save(path);
}

void SdkTagUtil::Save(const std::filesystem::path& path) const {
    // An ofstream creates the file but not the directories above it.
    std::filesystem::create_directories(path.parent_path());
    // Not through FileUtil, which guards the assets against the running game.
    std::ofstream file(path);
    file << fsUtil::ToJson(Tags);
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace brimblet
