/*
 * Keeps one record for each asset name, which all its clips share. The length is read when first
 * asked for and then kept, even the 0 of a failed reading.
 */
#include "engine/audio/SoundClip.h"

#include <map>

#include <sndfile.hh>

#include "engine/audio/SoundFile.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"

namespace engine {
namespace {

// A frame holds one sample for each channel, so 88200 frames at 44100 a second last 2 seconds in
// mono and stereo alike.
double ReadLength(const std::string& path) {
    const SndfileHandle file(path);
    if (file.error() != SF_ERR_NO_ERROR) {
        Log::Error("cannot read the sound {}: {}", path, file.strError());
        return 0.0;
    }
    return static_cast<double>(file.frames()) / file.samplerate();
}

}  // namespace

SoundClip::SoundClip(const std::string& asset) {
    // Never destroyed: the speaker's thread may still be playing while the process exits.
    static auto* files = new std::map<std::string, SoundFile>;
    auto found = files->find(asset);
    if (found == files->end()) found = files->emplace(asset, SoundFile{Paths::Asset(asset).string()}).first;
    // Map elements stay put while others are added, so this pointer remains valid.
    mFile = &found->second;
}

double SoundClip::Length() const {
    if (mFile == nullptr) return 0.0;
    if (!mFile->length) mFile->length = ReadLength(mFile->path);
    return *mFile->length;
}

}  // namespace engine
