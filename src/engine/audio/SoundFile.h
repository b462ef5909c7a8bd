#pragma once

#include <optional>
#include <string>

namespace engine {

/// What all clips of one asset share. It lives as long as the process.
struct SoundFile {
    /// Never changes, so the speaker's thread may read it.
    const std::string path;
    /// In seconds; known once it has been asked for.
    std::optional<double> length;
};

}  // namespace engine
