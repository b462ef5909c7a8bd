#pragma once

#include <vector>

/// A small synthesiser. Times are in seconds, frequencies in hertz, and pitches in semitones with middle C
/// at 60. Every tone is a sum of sines, so nothing aliases.
namespace synth {

inline constexpr int kRate = 44100;

using Samples = std::vector<float>;

/// Rises over `attack`, sinks towards `sustain`, and after `hold` fades to exactly nothing over `release`.
struct Envelope {
    double attack = 0.003;
    /// The time in which the part above `sustain` falls to about a third.
    double decay = 0.1;
    double sustain = 0.0;
    double hold = 0.2;
    double release = 0.05;
};

struct Partial {
    /// Of its frequency to the tone's.
    double ratio;
    double level;
    /// How much sooner than the tone it dies away, per second.
    double damping = 0.0;
};
using Timbre = std::vector<Partial>;

Timbre Sine();
Timbre Triangle();
/// A pulse wave that is high for `width` of its period, with the harmonics above `brightness` rolled off.
Timbre Pulse(double width, double brightness);
Timbre Marimba();
Timbre Bell();

struct Tone {
    Timbre timbre;
    double pitch;
    Envelope envelope;
    /// It starts this many semitones off, and slides home with `slideTime` as the time constant.
    double slide = 0.0;
    double slideTime = 0.03;
    /// In semitones; it sets in gradually, so short notes stay steady.
    double vibrato = 0.0;
};

/// A band of noise that sweeps from one frequency to another.
struct Noise {
    double from;
    double to;
    Envelope envelope;
    /// Higher is narrower.
    double resonance = 1.0;
};

Samples Render(const Tone& tone);
Samples Render(const Noise& noise);

/// Adds `part` at time `at`, lengthening `mix` as needed.
void Add(Samples& mix, const Samples& part, double at = 0.0, double gain = 1.0);

/// The reverberation alone. Rooms of slightly different `size` make a stereo pair.
Samples Reverb(const Samples& dry, double tail, double size = 1.0);

/// The level of the loudest 50 ms, in decibels of full scale.
double Loudness(const Samples& samples);
double Gain(double decibels);

}  // namespace synth
