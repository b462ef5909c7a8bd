#include "utility/FileUtil.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "utility/Engine.h"

namespace brimblet::Wug::FileUtil {
namespace {

namespace fs = std::filesystem;

/// Compares where the two paths really lead, so that neither ".." nor a link gets round the test.
bool LiesIn(const fs::path& path, const fs::path& folder) {
    const auto real = [](const fs::path& each) { return fs::weakly_canonical(fs::absolute(each)); };
    if (folder.empty()) return false;
    const fs::path relative = real(path).lexically_relative(real(folder));
    return !relative.empty() && *relative.begin() != "..";
}

void Write(const fs::path& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

void WriteFile(const fs::path& path, std::string_view contents) {
    if (LiesIn(path, Paths::Assets()))
        return Log::Error("此平台无法向只读数据目录写入数据: {}", path.string());
    Write(path, contents);
}

std::string ReadFile(const fs::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file || fs::is_directory(path)) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

void WriteByte(const fs::path& path, std::span<const std::uint8_t> contents) {
    if (!LiesIn(path, Paths::PersistentData())) {
        return Log::Error("此平台无法向持久化数据目录之外写入数据: {}", path.string());
    }
    Write(path, {reinterpret_cast<const char*>(contents.data()), contents.size()});
}

std::vector<std::uint8_t> ReadByte(const fs::path& path) {
    const std::string bytes = ReadFile(path);
    return {bytes.begin(), bytes.end()};
}

}  // namespace brimblet::Wug::FileUtil
