// Writes the game's effects and music into a folder.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include <sndfile.hh>

#include "Effects.h"
#include "Music.h"

namespace {

using namespace synth;

/// The music stays under the effects, which lose 4.5 dB when the mixer spreads them over two channels.
constexpr double kMusicLoudness = -19.5;
constexpr double kHighestPeak = -1.0;

void Write(const std::filesystem::path& path, int format, int channels, Samples samples, double loudness) {
    const auto gain = static_cast<float>(Gain(loudness - Loudness(samples)));
    for (float& sample : samples) {
        sample *= gain;
        if (std::abs(sample) > Gain(kHighestPeak)) throw std::runtime_error(path.string() + " would clip");
    }
    SndfileHandle file(path.string(), SFM_WRITE, format, channels, kRate);
    // A second at a time: the Vorbis encoder keeps all that it is given on the stack.
    const auto total = static_cast<sf_count_t>(samples.size());
    for (sf_count_t done = 0; done < total; done += kRate) {
        const sf_count_t count = std::min<sf_count_t>(kRate, total - done);
        if (file.write(&samples[done], count) != count) {
            throw std::runtime_error("cannot write " + path.string() + ": " + file.strError());
        }
    }
}

Samples Interleave(const Stereo& stereo) {
    Samples samples;
    for (std::size_t i = 0; i < stereo.left.size(); ++i) {
        samples.insert(samples.end(), {stereo.left[i], stereo.right[i]});
    }
    return samples;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: brimblet-sounds FOLDER\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        for (const Effect& effect : Effects()) {
            Write(folder / (effect.name + ".flac"), SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 1, effect.samples,
                  effect.loudness);
        }
        Write(folder / "music.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, Interleave(Music()), kMusicLoudness);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
