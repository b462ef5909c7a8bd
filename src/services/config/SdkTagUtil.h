#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "services/config/SdkConfig.h"

namespace brimblet {

class SdkTagUtil {
public:
    /// The channel's configuration shares a bit with `tag`.
    static bool HasTag(emSdkTag tag);

    /// The list of tag names that the tooling keeps.
    static SdkTagUtil& Instance();
    static std::filesystem::path FilePath();
    std::vector<std::string> Tags;
    /// Starts an empty list if there is no file.
    void Load(const std::filesystem::path& path = FilePath());
    void Save(const std::filesystem::path& path = FilePath()) const;
};

}  // namespace brimblet
