/*
 * Creates a uniquely named folder under the system's temporary directory, and deletes it on
 * destruction.
 */
#include "drive/TempFolder.h"

#include <cerrno>
#include <cstdlib>

namespace brimblet::drive {

TempFolder::TempFolder() {
    // mkdtemp overwrites the six X in place, so the name needs a writable buffer.
    std::string name = std::filesystem::temp_directory_path() / "brimblet-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) throw std::system_error(errno, std::generic_category(), name);
    mPath = std::filesystem::canonical(name);
}

TempFolder::~TempFolder() {
    // Receives a failed removal, so that the destructor does not throw.
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

}  // namespace brimblet::drive
