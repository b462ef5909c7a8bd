/*
 * Points OpenAL Soft at a WAV file in a new temporary folder and reads that file back while the
 * mixer is still writing it. The constructor has to run before the audio device opens, since that
 * is when the library looks at the two environment variables. The three questions share one read
 * position, which moves forward a tenth of a second at a time and never goes back, so a sound that
 * one question has passed is lost to the next.
 */
#include "support/Recording.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "engine/audio/Speaker.h"

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
/// Past the file's header.
constexpr std::uintmax_t kFirstByte = 256;
/// Above the mixer's dither.
constexpr int kNoiseFloor = 8;
constexpr int kPatienceInSlices = 50;
constexpr int kSlicesOfSilence = 5;

// A file that does not grow within 20 seconds throws, so that a recording that never started
// cannot pass for silence.
void AwaitSize(const std::filesystem::path& file, std::uintmax_t size) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!exists(file) || file_size(file) < size) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("nothing is being recorded");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace

Recording::Recording() : mHeardBytes(kFirstByte) {
    std::string folder = std::filesystem::temp_directory_path() / "brimblet-recording-XXXXXX";
    // mkdtemp writes the real name over the six X's in place, so `folder` holds the path only
    // after this call.
    if (mkdtemp(folder.data()) == nullptr) throw std::runtime_error("cannot create " + folder);
    mFolder = folder;
    std::ofstream(mFolder / "alsoft.conf")
        << "[general]\nchannels=stereo\nsample-type=int16\nfrequency=" << kRate
        << "\n[wave]\nfile=" << (mFolder / "out.wav").string() << '\n';
    setenv("ALSOFT_CONF", (mFolder / "alsoft.conf").c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
}

Recording::~Recording() {
    engine::Speaker::Close();
    std::error_code ignored;
    remove_all(mFolder, ignored);
}

bool Recording::HearsSound() {
    for (int slice = 0; slice < kPatienceInSlices; ++slice) {
        if (NextSliceSounds()) return true;
    }
    return false;
}

// One loud slice sets the count back to zero. The answer is true after five quiet slices in a row,
// and false if fifty slices, 5 seconds of sound, go by without them.
bool Recording::FallsSilent() {
    int silent = 0;
    for (int slice = 0; slice < kPatienceInSlices && silent < kSlicesOfSilence; ++slice) {
        silent = NextSliceSounds() ? 0 : silent + 1;
    }
    return silent == kSlicesOfSilence;
}

bool Recording::StaysSilent() {
    // The mixer may be ahead of the listener: whatever was asked for sounds after the file's present end.
    const std::filesystem::path file = mFolder / "out.wav";
    const std::uintmax_t present = exists(file) ? file_size(file) : 0;
    // Slices that end before `present` must be quiet too, but do not count towards the five.
    for (int slice = 0; slice < kSlicesOfSilence;) {
        if (NextSliceSounds()) return false;
        if (mHeardBytes > present) ++slice;
    }
    return true;
}

bool Recording::NextSliceSounds() {
    // 4410 samples for each of 2 channels make 8820, or 17640 bytes, so the first slice waits
    // until the file has 256 + 17640 = 17896 bytes.
    std::array<std::int16_t, kRate / 10 * kChannels> samples{};
    AwaitSize(mFolder / "out.wav", mHeardBytes + sizeof samples);
    std::ifstream file(mFolder / "out.wav", std::ios::binary);
    file.seekg(static_cast<std::streamoff>(mHeardBytes));
    file.read(reinterpret_cast<char*>(samples.data()), sizeof samples);
    mHeardBytes += sizeof samples;
    return std::any_of(samples.begin(), samples.end(), [](int each) { return std::abs(each) > kNoiseFloor; });
}
