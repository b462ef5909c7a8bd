/*
 * Splits score text into words, places them one step apart as notes, and turns note names into
 * semitone numbers.
 */
#include "Notation.h"

#include <iterator>
#include <map>
#include <sstream>

namespace synth {

int Pitch(const std::string& name) {
    static const std::map<char, int> kLetters{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                              {'G', 7}, {'A', 9}, {'B', 11}};
    static const std::map<std::string, int> kAccidentals{{"b", -1}, {"", 0}, {"#", 1}};
    const int octave = std::stoi(name.substr(name.size() - 1));
    // "Bb3" gives 12 * 4 + 11 - 1 = 58.
    return 12 * (octave + 1) + kLetters.at(name.front()) + kAccidentals.at(name.substr(1, name.size() - 2));
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

std::vector<Note> Notes(const std::string& line) {
    std::vector<Note> notes;
    int step = 0;
    for (const std::string& word : Words(line)) {
        if (word == "-") {
            // With no note yet, size() - 1 wraps to a huge index, so `at` throws on a line that
            // opens with "-".
            ++notes.at(notes.size() - 1).length;
        } else if (word != ".") {
            notes.push_back({word, step, 1});
        }
        ++step;
    }
    return notes;
}

}  // namespace synth
