#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Whole files. A file that cannot be read or written throws `std::runtime_error`, which names it; a write
/// to a forbidden folder only logs an error.
namespace brimblet::Wug::FileUtil {

/// Refused inside the read-only data folder.
void WriteFile(const std::filesystem::path& path, std::string_view contents);
std::string ReadFile(const std::filesystem::path& path);

/// Refused outside the persistent data folder.
void WriteByte(const std::filesystem::path& path, std::span<const std::uint8_t> contents);
std::vector<std::uint8_t> ReadByte(const std::filesystem::path& path);

}  // namespace brimblet::Wug::FileUtil
