/*
 * Renders the score to a stereo recording. For each bar, Band places the tune, the accompaniment
 * and the drums at the bar's start time, then moves that time on. Each sound goes into a dry
 * stereo mix and, by its seat's share, into a single hall channel; Recording adds the hall's
 * reverb at the end, once all sections have been performed.
 */
#include "Music.h"

#include <map>

#include "Notation.h"
#include "Score.h"

namespace synth {
namespace {

using namespace score;

// Seconds in half a beat: 0.25 at 120 beats a minute. Note starts and lengths are counted in this
// unit, eight to a bar.
constexpr double kQuaver = 30.0 / kBeatsPerMinute;
constexpr double kBar = 8 * kQuaver;
constexpr double kHallTail = 1.6;
constexpr int kOctave = 12;
constexpr int kFifth = 7;

/// Where a player sits in the mix.
struct Seat {
    // Turned into a factor by Gain, together with the accent of the single note.
    double decibels;
    /// From -1, left, to 1.
    double pan;
    // Share of the sound sent to the hall; 0 keeps it dry, as the bass and the kick are.
    double reverb;
};

struct Instrument {
    Timbre timbre;
    /// Its `hold` is the least that a note lasts.
    Envelope envelope;
    Seat seat;
    double vibrato = 0.0;
};

// The fourth number of an envelope is its hold. At 0.0, as here, a note lasts as written; the
// marimba's 0.4 lets short notes ring on.
const Instrument kReed{Pulse(0.3, 3.2), {0.008, 0.16, 0.55, 0.0, 0.07}, {-3, 0.0, 0.5}, 0.16};
const Instrument kMarimba{Marimba(), {0.002, 0.2, 0.0, 0.4, 0.15}, {0, -0.1, 0.6}};
const Instrument kBells{Bell(), {0.002, 0.22, 0.0, 0.35, 0.2}, {-17, 0.4, 1.0}};
const Instrument kFlute{Triangle(), {0.04, 0.4, 0.7, 0.0, 0.12}, {-11, -0.45, 0.7}, 0.12};
const Instrument kBass{Pulse(0.3, 5), {0.005, 0.14, 0.5, 0.0, 0.04}, {-3.5, 0.0, 0.0}};
const Instrument kStab{Pulse(0.22, 6), {0.004, 0.06, 0.0, 0.0, 0.05}, {-14, 0.45, 0.5}};
const Instrument kHarp{Marimba(), {0.002, 0.13, 0.0, 0.3, 0.1}, {-13, -0.5, 0.7}};
const Instrument kPad{Pulse(0.4, 3), {0.2, 1.0, 0.7, 0.0, 0.4}, {-20, 0.25, 1.0}, 0.07};

struct Drum {
    Samples samples;
    Seat seat;
};

// Renders each drum once, under the letter that the patterns use for it. The snare is a burst of
// noise with a short tone mixed in for body.
std::map<char, Drum> DrumKit() {
    Samples snare = Render(Noise{2600, 1500, {0.001, 0.04, 0.0, 0.1, 0.06}, 0.9});
    Add(snare, Render(Tone{Triangle(), 55, {0.001, 0.03, 0.0, 0.06, 0.03}, 7, 0.01}), 0.0, 0.7);
    return {
        {'k', {Render(Tone{Sine(), 33, {0.002, 0.06, 0.0, 0.11, 0.06}, 26, 0.018}), {-1, 0.0, 0.0}}},
        {'s', {snare, {-6, 0.1, 0.5}}},
        {'h', {Render(Noise{8000, 8000, {0.001, 0.012, 0.0, 0.03, 0.02}, 2.5}), {-14, -0.3, 0.1}}},
        {'o', {Render(Noise{7500, 7000, {0.003, 0.06, 0.0, 0.12, 0.08}, 2.5}), {-17, -0.3, 0.3}}},
    };
}

// Holds the growing mix and the time at which the current bar starts. Sections add to both, so
// they have to be performed in the order of the piece.
class Band {
public:
    void Perform(const Section& section) {
        for (const Bars& phrase : section.phrases) {
            for (const Bar& bar : phrase) {
                // Compares addresses, not contents, so a bar that reads the same earlier on is not
                // taken for the last. This needs the loops to go by reference.
                const bool last = &bar == &section.phrases.back().back();
                PlaySolo(section.soloist, bar.tune);
                if (section.descant) PlayLine(kFlute, bar.descant);
                Accompany(section.groove, bar.chord);
                PlayDrums(last ? section.fill : section.groove.drums);
                // Comes after all parts of the bar, since each of them is placed relative to this
                // time.
                mBarStart += kBar;
            }
        }
    }

    Stereo Recording() const {
        Stereo mix = mDry;
        // Both sides get the same hall signal, but a different last argument, so their echoes
        // differ and the hall sounds wide.
        Add(mix.left, Reverb(mHall, kHallTail, 1.0), 0.0, 0.5);
        Add(mix.right, Reverb(mHall, kHallTail, 1.09), 0.0, 0.5);
        return mix;
    }

private:
    void PlaySolo(Soloist soloist, const std::string& tune) {
        PlayLine(soloist == Soloist::Marimba ? kMarimba : kReed, tune);
        // The bells double the reed's tune twelve semitones higher.
        if (soloist == Soloist::ReedAndBells) PlayLine(kBells, tune, kOctave);
    }

    void PlayLine(const Instrument& instrument, const std::string& line, int transpose = 0) {
        for (const Note& note : Notes(line)) Play(instrument, note, Pitch(note.name) + transpose);
    }

    void Accompany(const Groove& groove, const std::string& chord) {
        const std::vector<std::string> names = Words(chord);
        // A chord is written as four names, the root and then three notes; with fewer, at()
        // throws.
        const int root = Pitch(names.at(0));
        const std::vector<int> triad{Pitch(names.at(1)), Pitch(names.at(2)), Pitch(names.at(3))};
        // Lets one groove serve all chords, as its notes are named by their role. With a root of
        // 40, "F" is 47 and "O" is 52; "4" is the first triad note an octave up. Other names
        // throw.
        const std::map<std::string, int> pitches{
            {"R", root},     {"F", root + kFifth}, {"O", root + kOctave},     {"1", triad[0]},
            {"2", triad[1]}, {"3", triad[2]},      {"4", triad[0] + kOctave},
        };
        for (const Note& note : Notes(groove.bass)) Play(kBass, note, pitches.at(note.name));
        for (const Note& note : Notes(groove.arpeggio)) Play(kHarp, note, pitches.at(note.name));
        // Stabs and pad sound the full triad, one voice for each of its notes.
        for (const int pitch : triad) {
            for (const Note& note : Notes(groove.stabs)) Play(kStab, note, pitch);
            // One note from the start of the bar over all eight quavers. Its name is not read, as
            // the pitch is passed separately.
            if (groove.pad) Play(kPad, {"", 0, 8}, pitch);
        }
    }

    void PlayDrums(const std::string& pattern) {
        // Each character is half a quaver, so sixteen fill a bar: index 3 falls at quaver 1.5. Odd
        // steps are 5 decibels softer.
        for (std::size_t step = 0; step < pattern.size(); ++step) {
            if (pattern[step] == '.') continue;
            // Any character but a dot must be in the kit, or at() throws.
            const Drum& drum = mKit.at(pattern[step]);
            Place(drum.samples, drum.seat, static_cast<double>(step) / 2, step % 2 == 0 ? 0.0 : -5.0);
        }
    }

    void Play(const Instrument& instrument, const Note& note, int pitch) {
        constexpr double kBreath = 0.06;
        Tone tone{instrument.timbre, static_cast<double>(pitch), instrument.envelope};
        // Ends the hold a little early, to part the note from the next. With quavers of 0.25
        // seconds, a length of 2 gives 0.44; a length of 1 gives 0.19, where the marimba's 0.4
        // wins.
        tone.envelope.hold = std::max(tone.envelope.hold, note.length * kQuaver - kBreath);
        tone.vibrato = instrument.vibrato;
        // Passing notes are played more lightly than those on the beat and those that are held.
        const bool passing = note.start % 2 == 1 && note.length == 1;
        Place(Render(tone), instrument.seat, note.start, passing ? -2.0 : 0.0);
    }

    void Place(const Samples& sound, Seat seat, double quaver, double accent) {
        const double at = mBarStart + quaver * kQuaver;
        const double gain = Gain(seat.decibels + accent);
        // The two factors add up to 2: a pan of 0.4 gives 0.6 on the left and 1.4 on the right.
        Add(mDry.left, sound, at, gain * (1.0 - seat.pan));
        Add(mDry.right, sound, at, gain * (1.0 + seat.pan));
        // The hall is fed without the pan, but with the same gain, so accents carry over into the
        // reverb.
        Add(mHall, sound, at, gain * seat.reverb);
    }

    std::map<char, Drum> mKit = DrumKit();
    Stereo mDry;
    Samples mHall;
    double mBarStart = 0.0;
};

}  // namespace

// A new band for each call, so the recording starts from silence at time 0.
Stereo Music() {
    Band band;
    for (const Section& section : kPiece) band.Perform(section);
    return band.Recording();
}

}  // namespace synth
