#pragma once

#include <string>
#include <vector>

namespace synth {

/// The pitch of a note such as "C4" (middle C), "F#5" or "Bb3". Throws on anything else.
int Pitch(const std::string& name);

std::vector<std::string> Words(const std::string& text);

struct Note {
    std::string name;
    /// In steps from the start of the line.
    int start;
    int length;
};

/// Reads a line of one word a step: "-" holds the note before it, "." rests, and any other word is a note.
std::vector<Note> Notes(const std::string& line);

}  // namespace synth
