/*
 * Splits a command line into words and converts them. Each reader takes its word off the front of
 * a view of the rest, so the calls must follow the order of the words, and the text behind the
 * view must outlive the reader. Failures are thrown with a message that names what was expected.
 */
#include "drive/Arguments.h"

#include <charconv>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

namespace brimblet::drive {
namespace {

constexpr std::string_view kBlanks = " \t";

// The whole word has to be the number: "12px" stops short of the end and is refused, as is a value
// out of range. from_chars accepts "inf" and "nan" for a float, so finiteness is tested
// separately.
template <class Number>
Number Read(const std::string& word, std::string_view what) {
    Number number{};
    const char* last = word.data() + word.size();
    const auto [end, error] = std::from_chars(word.data(), last, number);
    if (error != std::errc{} || end != last || !std::isfinite(number)) {
        throw std::runtime_error(fmt::format("expected {}, not \"{}\"", what, word));
    }
    return number;
}

}  // namespace

std::string Arguments::Word(std::string_view what) {
    if (AtEnd()) throw std::runtime_error(fmt::format("expected {}", what));
    // AtEnd has ruled out a rest of blanks only, so a first letter is sure to be found here.
    mRest.remove_prefix(mRest.find_first_not_of(kBlanks));
    std::string word(mRest.substr(0, mRest.find_first_of(kBlanks)));
    // The blank after the word stays in the rest; Rest counts on it as the separator.
    mRest.remove_prefix(word.size());
    return word;
}

int Arguments::Integer(std::string_view what) {
    return Read<int>(Word(what), what);
}

int Arguments::Count(std::string_view what) {
    const int count = Integer(what);
    if (count < 0) throw std::runtime_error(fmt::format("expected {}, not {}", what, count));
    return count;
}

engine::Vec2 Arguments::Point() {
    const auto x = Read<float>(Word("X"), "a number for X");
    const auto y = Read<float>(Word("Y"), "a number for Y");
    return {x, y};
}

std::string Arguments::Rest(std::string_view what) {
    // One character or none is at most the separator, with no text behind it.
    if (mRest.size() <= 1) throw std::runtime_error(fmt::format("expected {}", what));
    // Drops a single blank and keeps further ones as part of the text. The rest is emptied, so
    // AtEnd holds afterwards.
    return std::string(std::exchange(mRest, {}).substr(1));
}

bool Arguments::AtEnd() const {
    return mRest.find_first_not_of(kBlanks) == std::string_view::npos;
}

void Arguments::End() const {
    if (!AtEnd()) throw std::runtime_error(fmt::format("unexpected \"{}\"", mRest.substr(1)));
}

}  // namespace brimblet::drive
