#pragma once

#include <string>

namespace engine {

struct SoundFile;

/// Names a sound file among the assets. It is cheap to copy, and nothing is read until it first plays.
class SoundClip {
public:
    /// No sound: a source with this clip never plays.
    SoundClip() = default;
    /// Throws if the asset is missing. One that cannot be decoded is logged once and never plays.
    explicit SoundClip(const std::string& asset);

    explicit operator bool() const { return mFile != nullptr; }
    bool operator==(const SoundClip&) const = default;

    /// In seconds, at pitch 1.
    double Length() const;

private:
    friend class SoundSource;

    SoundFile* mFile = nullptr;
};

}  // namespace engine
