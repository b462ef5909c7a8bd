#include "utility/DictSerializeUtil.h"

#include "engine/platform/Paths.h"

namespace brimblet {

DictSerializeUtil& DictSerializeUtil::Instance() {
    static DictSerializeUtil instance;
    return instance;
}

std::filesystem::path DictSerializeUtil::Folder() {
    std::filesystem::path folder = engine::Paths::PersistentData() / "DictDatas";
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace brimblet
