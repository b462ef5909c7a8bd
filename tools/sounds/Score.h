#pragma once

#include <string>
#include <vector>

/// "Up the Tower", in C major. Every line is a bar of eight quavers, written as `Notes` reads it.
namespace synth::score {

inline constexpr double kBeatsPerMinute = 132.0;

struct Bar {
    /// The bass note, then the three notes above it.
    std::string chord;
    std::string tune;
    /// A second, slower voice, for the sections that ask for it.
    std::string descant = {};
};
using Bars = std::vector<Bar>;

/// How the band accompanies a bar.
struct Groove {
    /// R is the chord's bass note, F the fifth above it and O the octave.
    std::string bass;
    /// X strikes the chord.
    std::string stabs;
    /// 1 to 3 are the chord's notes, 4 the first an octave higher.
    std::string arpeggio;
    /// Sixteen semiquavers of kick (k), snare (s), closed (h) and open (o) hi-hat.
    std::string drums;
    bool pad = false;
};

enum class Soloist { Reed, Marimba, ReedAndBells };

struct Section {
    std::vector<Bars> phrases;
    Groove groove;
    Soloist soloist;
    bool descant = false;
    /// The drums of its last bar.
    std::string fill = "k.h.s.h.k.s.s.ss";
};

inline const std::string kC = "C2 G3 C4 E4", kDm = "D2 A3 D4 F4", kEm = "E2 G3 B3 E4", kE7 = "E2 G#3 D4 E4",
                         kF = "F2 A3 C4 F4", kFm = "F2 Ab3 C4 F4", kG = "G2 G3 B3 D4", kAm = "A2 A3 C4 E4",
                         kAb = "Ab2 Ab3 C4 Eb4", kBb = "Bb2 Bb3 D4 F4";

inline const Bars kIntro{
    {kC, "E5 -  G5 C6 -  .  .  . "},
    {kAm, "E5 -  A5 C6 -  .  .  . "},
    {kF, "F5 -  A5 C6 -  A5 F5 A5"},
    {kG, "G5 -  -  -  .  G4 C5 D5"},
};

/// A hop, a skip and a jump, then a look back down; the third time it jumps higher than expected.
inline const Bars kTheme{
    {kC, "E5 -  G5 C6 -  G5 E5 G5", "C5 -  -  -  -  -  -  - "},
    {kAm, "A5 -  -  G5 -  E5 .  . ", "C5 -  -  -  -  .  A4 C5"},
    {kF, "F5 -  A5 C6 -  A5 F5 A5", "A4 -  -  -  C5 -  -  - "},
    {kG, "G5 -  -  E5 -  D5 .  . ", "B4 -  -  -  -  .  G4 B4"},
    {kC, "E5 -  G5 C6 -  G5 E5 G5", "C5 -  -  -  -  -  -  - "},
    {kE7, "G#5 - -  B5 -  D6 -  B5", "B4 -  -  -  E5 -  D5 - "},
    {kF, "C6 -  A5 F5 -  A5 C6 A5", "C5 -  -  -  A4 -  -  - "},
};
inline const Bars kQuestion{{kG, "G5 -  -  -  .  G4 C5 D5"}};
inline const Bars kAnswer{{kC, "G5 E5 D5 C5 -  -  .  . ", "G4 -  -  E4 -  -  .  . "}};

/// Long notes that step down, for contrast.
inline const Bars kView{
    {kF, "A5 -  -  -  -  G5 A5 C6"},  {kG, "B5 -  -  G5 -  -  D5 - "},  {kEm, "G5 -  -  -  -  E5 G5 B5"},
    {kAm, "A5 -  -  E5 -  -  C5 - "}, {kDm, "F5 -  -  -  -  E5 F5 A5"}, {kFm, "Ab5 - -  F5 -  -  C6 - "},
    {kC, "G5 -  E5 G5 -  C6 -  E6"},  {kG, "D6 -  -  -  .  G4 C5 D5"},
};

/// On tiptoe in the minor, then two steps up into the theme.
inline const Bars kTiptoe{
    {kAm, "A4 .  C5 E5 .  C5 E5 . "}, {kF, "F5 -  -  E5 -  C5 .  . "},  {kC, "G4 .  C5 E5 .  C5 E5 . "},
    {kG, "D5 -  -  B4 -  G4 .  . "},  {kAm, "A4 .  C5 E5 .  C5 E5 . "}, {kF, "F5 -  -  G5 -  A5 .  . "},
};
inline const Bars kStairs{
    {kAb, "C5 -  Eb5 Ab5 - Eb5 C5 Eb5"},
    {kBb, "D5 -  F5  Bb5 - F5  D5 F5 "},
};

inline const Bars kCoda{
    {kFm, "C6 -  Ab5 F5 - Ab5 C6 Ab5", "Ab4 - -  -  C5 -  -  - "},
    {kC, "G5 -  E5 G5 -  C6 -  E6", "C5 -  -  -  E5 -  -  - "},
    {kG, "D6 -  -  G5 -  A5 B5 - ", "F5 -  -  -  D5 -  -  - "},
};
inline const Bars kLastChord{{kC, "C6 -  -  -  -  -  -  - ", "E5 -  -  -  -  -  -  - "}};

inline const Groove kWaking{"R - - . . . F .", "", "1 . 2 3 . 2 . .", "k...h...k...h..h", true};
inline const Groove kSkipping{"R - . R O . F .", ". X . . . X . X", "", "k.h.s.k.h.k.s.h."};
inline const Groove kRunning{"R . O R - R F O", ". X . X . X . X", "", "k.hhs.k.h.khs.o."};
inline const Groove kGliding{"R - - F - - O -", "", "1 2 3 4 3 2 3 2", "k.h.h.k.s.h.h.hh", true};
inline const Groove kCreeping{"R . . R . . F .", ". . . . X . . .", "", "k...h.k.....h...", true};
inline const Groove kClimbing{"R R R R R R R R", "X . . X . . X .", "1 2 3 4 1 2 3 4", "k.h.k.h.k.h.k.hh",
                              true};
inline const Groove kSoaring{"R . O R - R F O", ". X . X . X . X", "1 3 2 4 1 3 2 4", "k.hhs.k.h.khs.o.",
                             true};
inline const Groove kResting{"R - - - - - - -", "X . . . . . . .", "1 2 3 4 - - - -", "", true};

inline const std::vector<Section> kPiece{
    {{kIntro}, kWaking, Soloist::Marimba},
    {{kTheme, kQuestion}, kSkipping, Soloist::Reed},
    {{kTheme, kAnswer}, kRunning, Soloist::Reed, true},
    {{kView}, kGliding, Soloist::ReedAndBells},
    {{kTheme, kAnswer}, kRunning, Soloist::Marimba, true},
    {{kTiptoe}, kCreeping, Soloist::Marimba, false, "k...h.k.....h.hh"},
    {{kStairs}, kClimbing, Soloist::Reed, false, "k.s.k.s.s.s.ssss"},
    {{kTheme, kCoda}, kSoaring, Soloist::ReedAndBells, true},
    {{kLastChord}, kResting, Soloist::ReedAndBells, true, "k"},
};

}  // namespace synth::score
