#include "Effects.h"

#include <cmath>
#include <numbers>

#include "Notation.h"

namespace synth {
namespace {

/// Struck, and left to die away within `length`.
Envelope Struck(double length) {
    return {.attack = 0.002, .decay = length / 3.5, .hold = length * 0.6, .release = length * 0.4};
}

Envelope Swell(double rise, double fall) {
    return {.attack = rise, .sustain = 1.0, .hold = rise, .release = fall};
}

/// A line of notes, one every `step`, each ringing for `ring` times its written length.
Samples Run(const Timbre& timbre, const std::string& line, double step, double ring) {
    Samples mix;
    for (const Note& note : Notes(line)) {
        const Tone tone{timbre, static_cast<double>(Pitch(note.name)), Struck(step * note.length * ring)};
        Add(mix, Render(tone), step * note.start);
    }
    return mix;
}

/// A tone that slides from one note to another.
Samples Swoop(const Timbre& timbre, const std::string& from, const std::string& to, Envelope envelope) {
    const double end = Pitch(to);
    return Render(Tone{timbre, end, envelope, Pitch(from) - end, (envelope.hold + envelope.release) / 4});
}

Samples InRoom(Samples dry, double tail) {
    Add(dry, Reverb(dry, tail), 0.0, 0.3);
    return dry;
}

/// A rubbery upward "bwip".
Samples Jump() {
    return Swoop(Pulse(0.4, 2.2), "A3", "E5",
                 {.attack = 0.006, .decay = 0.07, .hold = 0.07, .release = 0.06});
}

/// A pop, and four notes tumbling down.
Samples Death() {
    Samples mix = Swoop(Triangle(), "C4", "C2", Struck(0.25));
    Add(mix, Render(Noise{2400, 250, Struck(0.3), 1.5}), 0.0, 0.55);
    Add(mix, Run(Pulse(0.5, 3), "G5 E5 C5", 0.085, 2.2), 0.07, 0.6);
    Add(mix, Swoop(Pulse(0.5, 4), "A4", "E4", Struck(0.42)), 0.325, 0.6);
    return InRoom(mix, 0.3);
}

/// A glassy chime with a grace note below it.
Samples Coin() {
    Samples mix = Run(Bell(), ". G6 -", 0.045, 3.0);
    Add(mix, Run(Bell(), "C6", 0.045, 2.2), 0.0, 0.8);
    return mix;
}

/// Squashed, then a bubble bursting.
Samples Monster() {
    Samples mix = Swoop(Pulse(0.35, 3.5), "G4", "G2", Struck(0.16));
    Add(mix, Render(Noise{1600, 400, Struck(0.09), 2.0}), 0.0, 0.45);
    Add(mix, Swoop(Triangle(), "C4", "C6", Struck(0.13)), 0.07, 0.7);
    return mix;
}

/// A bomb or saw bursting: a soft puff.
Samples Shot() {
    Samples mix = Render(Noise{1500, 180, Struck(0.26), 1.8});
    Add(mix, Swoop(Triangle(), "G3", "G2", Struck(0.16)), 0.0, 0.8);
    return mix;
}

/// A heavy knock, with enough above the thud for a small loudspeaker.
Samples Stone() {
    const Timbre slab{{1, 1}, {2.3, 0.55, 12}, {3.9, 0.4, 25}, {6.1, 0.25, 45}};
    Samples mix = Swoop(slab, "C3", "E2", Struck(0.24));
    Add(mix, Render(Noise{800, 200, Struck(0.1), 2.0}), 0.0, 0.5);
    return mix;
}

/// A throbbing hum. It lasts a second and all its frequencies are whole, so it loops without a seam.
Samples Laser() {
    const Timbre hum{{131, 0.7}, {262, 0.6}, {265, 0.3}, {392, 0.4}, {524, 0.25}, {784, 0.14}, {790, 0.1}};
    constexpr double kThrobs = 12;
    Samples samples(kRate);
    for (int i = 0; i < kRate; ++i) {
        const double turn = 2 * std::numbers::pi * i / kRate;
        const double wobble = 0.002 * std::sin(kThrobs * turn);
        double sum = 0.0;
        for (const Partial& partial : hum) sum += partial.level * std::sin(partial.ratio * (turn + wobble));
        samples[i] = static_cast<float>(sum * (1.0 + 0.2 * std::cos(kThrobs * turn)));
    }
    return samples;
}

/// A wooden "tock".
Samples Button() {
    return Swoop(Marimba(), "E5", "G5", Struck(0.07));
}

/// The bubble breaks into falling shards.
Samples Shield() {
    Samples mix = Swoop(Triangle(), "C4", "G5", Struck(0.14));
    Add(mix, Render(Noise{5000, 1800, Struck(0.25), 3.0}), 0.02, 0.2);
    Add(mix, Run(Bell(), "A6 E6 G6 D6 E6 C6 -", 0.04, 4.0), 0.04, 0.45);
    return InRoom(mix, 0.35);
}

/// The first notes of the music's tune.
Samples Title() {
    Samples mix = Run(Marimba(), "E5 - G5 C6 - - -", 0.1, 2.0);
    Add(mix, Run(Bell(), ". . . E6 - - -", 0.1, 2.2), 0.0, 0.3);
    Add(mix, Run(Triangle(), "G3 - . C4 - - -", 0.1, 2.0), 0.0, 0.55);
    return InRoom(mix, 0.5);
}

/// A box lands and bounces once.
Samples GiftDrop() {
    Samples knock = Swoop(Marimba(), "G3", "C3", Struck(0.22));
    Add(knock, Render(Noise{700, 300, Struck(0.07), 2.0}), 0.0, 0.35);
    Samples mix = knock;
    Add(mix, knock, 0.17, 0.35);
    return mix;
}

/// A climb that stops short of the key note; the burst resolves it.
Samples GiftOpen() {
    Samples mix = Run(Marimba(), "G4 B4 D5 B4 D5 F5 D5 G5 B5", 0.06, 2.6);
    Add(mix, Render(Noise{500, 3500, Swell(0.5, 0.15), 5.0}), 0.0, 0.16);
    return InRoom(mix, 0.3);
}

/// A cork, a chord and glitter.
Samples GiftBurst() {
    Samples mix = Swoop(Triangle(), "C5", "C3", Struck(0.14));
    Add(mix, Render(Noise{3000, 700, Struck(0.22), 1.5}), 0.0, 0.4);
    for (const std::string& note : Words("C4 G4 E5 C6"))
        Add(mix, Run(Pulse(0.3, 3), note, 0.9, 1.0), 0.05, 0.3);
    Add(mix, Run(Bell(), "C6 E6 G6 D6 G6 A6 C7 -", 0.065, 4.0), 0.12, 0.3);
    return InRoom(mix, 0.5);
}

}  // namespace

std::vector<Effect> Effects() {
    return {
        {"jump", Jump(), -15},          {"death", Death(), -13},        {"coin", Coin(), -17},
        {"monster", Monster(), -13},    {"shot", Shot(), -14},          {"stone", Stone(), -14},
        {"laser", Laser(), -10},  // played at a fifth of its volume at most
        {"button", Button(), -17},      {"shield", Shield(), -13},      {"title", Title(), -13},
        {"gift-drop", GiftDrop(), -13}, {"gift-open", GiftOpen(), -14}, {"gift-burst", GiftBurst(), -13},
    };
}

}  // namespace synth
