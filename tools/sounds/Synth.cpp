/*
 * Computes sounds as buffers of samples, then mixes and measures them. Both Render functions last
 * for hold plus release and shape every sample with Level; a Tone sums its partials along one
 * running phase, while a Noise filters random numbers. Add lays finished buffers over each other,
 * and Reverb uses it to blend parallel Echoes before two Diffuse passes.
 */
#include "Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace synth {
namespace {

using std::numbers::pi;

constexpr double kHighestPartial = 12000.0;
constexpr double kVibratoRate = 5.8;
constexpr double kVibratoOnset = 0.35;

// Rounds to the nearest sample, so 0.05 s is 2205. A negative time would wrap to a huge count.
std::size_t Count(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kRate));
}

double Seconds(std::size_t count) {
    return static_cast<double>(count) / kRate;
}

/// From 0 to 1 without a corner at either end.
double Ease(double share) {
    return 0.5 - 0.5 * std::cos(pi * std::clamp(share, 0.0, 1.0));
}

// The decay runs from time zero, not from the end of the attack, so a slow attack peaks below 1
// unless `sustain` is 1.
double Level(const Envelope& shape, double time) {
    const double body = shape.sustain + (1.0 - shape.sustain) * std::exp(-time / shape.decay);
    return Ease(time / shape.attack) * body * (1.0 - Ease((time - shape.hold) / shape.release));
}

double Frequency(const Tone& tone, double time) {
    const double slide = tone.slide * std::exp(-time / tone.slideTime);
    const double vibrato = tone.vibrato * Ease(time / kVibratoOnset) * std::sin(2 * pi * kVibratoRate * time);
    // Pitch 69 is 440 Hz and 81 is 880. Slide and vibrato are added before the power, so they bend
    // high and low notes by the same interval.
    return 440.0 * std::exp2((tone.pitch + slide + vibrato - 69.0) / 12.0);
}

/// Repeats `dry` every `delay`, duller each time, until it is 60 dB down after `tail`.
Samples Echoes(const Samples& dry, double delay, double tail) {
    constexpr double kDulling = 0.45;
    const std::size_t lag = Count(delay);
    // A delay of 0.05 s with a tail of 1 s loses 3 dB a pass, which makes 60 dB in 20 passes.
    const double feedback = Gain(-60.0 * delay / tail);
    Samples wet(dry.size());
    double dulled = 0.0;
    for (std::size_t i = lag; i < wet.size(); ++i) {
        // Mixes 0.55 of the new value with 0.45 of the last output. This low-pass sits inside the
        // loop, so each pass loses more treble.
        dulled = std::lerp(dry[i - lag] + feedback * wet[i - lag], dulled, kDulling);
        wet[i] = static_cast<float>(dulled);
    }
    return wet;
}

/// An all-pass filter: it smears each echo without colouring it.
Samples Diffuse(const Samples& dry, double delay) {
    constexpr float kFeedback = 0.6f;
    const std::size_t lag = Count(delay);
    Samples wet(dry.size());
    for (std::size_t i = 0; i < wet.size(); ++i) {
        wet[i] = -kFeedback * dry[i] + (i < lag ? 0.0f : dry[i - lag] + kFeedback * wet[i - lag]);
    }
    return wet;
}

}  // namespace

Timbre Sine() {
    return {{1, 1}};
}

Timbre Triangle() {
    return {{1, 1}, {3, -1.0 / 9}, {5, 1.0 / 25}, {7, -1.0 / 49}};
}

Timbre Pulse(double width, double brightness) {
    Timbre timbre;
    for (int n = 1; n <= 3 * brightness; ++n) {
        // Dividing by the fundamental's strength gives n = 1 a level of 1, so `width` must lie
        // strictly between 0 and 1. At 0.5 the even harmonics vanish.
        const double level = std::sin(pi * n * width) / (n * std::sin(pi * width));
        timbre.push_back({static_cast<double>(n), level * std::exp(-std::pow((n - 1) / brightness, 2))});
    }
    return timbre;
}

Timbre Marimba() {
    return {{1, 1}, {2, 0.12, 8}, {4, 0.3, 22}, {9.2, 0.06, 70}};
}

Timbre Bell() {
    return {{1, 1}, {2, 0.28, 5}, {3.01, 0.12, 10}, {4.2, 0.05, 24}};
}

Samples Render(const Tone& tone) {
    Samples samples(Count(tone.envelope.hold + tone.envelope.release));
    double phase = 0.0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = Seconds(i);
        const double frequency = Frequency(tone, time);
        double sum = 0.0;
        for (const Partial& partial : tone.timbre) {
            // Full up to 10000 Hz, half at 11000 and silent from 12000, so a partial that slides
            // upwards fades out smoothly.
            const double audible = Ease((kHighestPartial - frequency * partial.ratio) / 2000.0);
            sum +=
                audible * partial.level * std::exp(-partial.damping * time) * std::sin(phase * partial.ratio);
        }
        samples[i] = static_cast<float>(sum * Level(tone.envelope, time));
        // Summing the phase keeps the wave continuous while the frequency moves. It is not wrapped
        // at 2 pi, because a ratio such as 3.01 would jump there.
        phase += 2 * pi * frequency / kRate;
    }
    return samples;
}

Samples Render(const Noise& noise) {
    Samples samples(Count(noise.envelope.hold + noise.envelope.release));
    std::mt19937 generator;  // NOLINT(cert-msc*): the same noise on every run
    double band = 0.0;
    double low = 0.0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double white = 2.0 * static_cast<double>(generator()) / std::mt19937::max() - 1.0;
        // Sweeps by equal ratios: halfway from 200 to 800 Hz is 400. Both ends must be above zero.
        const double centre =
            noise.from * std::pow(noise.to / noise.from, Seconds(i) / Seconds(samples.size()));
        // A state-variable filter with trapezoidal integrators, stable at any frequency.
        const double g = std::tan(pi * centre / kRate);
        // Needs `band` and `low` as the previous sample left them, so they are updated only
        // afterwards.
        const double passed = (band + g * (white - low)) / (1.0 + g * (g + 1.0 / noise.resonance));
        band = 2 * passed - band;
        low += 2 * g * passed;
        // A low band holds less of the noise; this makes all bands about as strong as a tone.
        const double makeUp = 0.5 / std::sqrt(g * noise.resonance);
        samples[i] = static_cast<float>(passed * makeUp * Level(noise.envelope, Seconds(i)));
    }
    return samples;
}

void Add(Samples& mix, const Samples& part, double at, double gain) {
    const std::size_t start = Count(at);
    mix.resize(std::max(mix.size(), start + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i) mix[start + i] += static_cast<float>(gain * part[i]);
}

Samples Reverb(const Samples& dry, double tail, double size) {
    constexpr std::array kWalls{0.0253, 0.0291, 0.0331, 0.0373, 0.0419, 0.0467};
    Samples padded = dry;
    // Echoes returns no more samples than it gets, so silence is appended to give the tail room.
    padded.resize(dry.size() + Count(tail));
    Samples wet;
    for (const double delay : kWalls) Add(wet, Echoes(padded, delay * size, tail), 0.0, 1.0 / kWalls.size());
    return Diffuse(Diffuse(wet, 0.0051 * size), 0.0017 * size);
}

double Loudness(const Samples& samples) {
    const std::size_t window = Count(0.05);
    double energy = 0.0;
    double most = 0.0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // A running sum: the newest square enters and the one 2205 samples back leaves. Shorter
        // sounds are still divided by the whole window, and silence gives minus infinity.
        energy += std::pow(samples[i], 2) - (i < window ? 0.0 : std::pow(samples[i - window], 2));
        most = std::max(most, energy);
    }
    return 10.0 * std::log10(most / static_cast<double>(window));
}

// For amplitudes, hence 20 where Loudness has 10 for energy: -6 dB is about 0.5.
double Gain(double decibels) {
    return std::pow(10.0, decibels / 20.0);
}

}  // namespace synth
