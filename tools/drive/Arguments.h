#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace brimblet::drive {

/// The words of a command, taken one by one. Each reader throws `std::runtime_error`, saying `what` was
/// expected, if the next word is missing or of another kind.
class Arguments {
public:
    explicit Arguments(std::string_view line) : mRest(line) {}

    std::string Word(std::string_view what);
    int Integer(std::string_view what);
    /// An integer from 0.
    int Count(std::string_view what);
    /// Two finite numbers.
    engine::Vec2 Point();
    /// All that is left after one separating blank.
    std::string Rest(std::string_view what);

    bool AtEnd() const;
    /// Throws if a word is left. A command calls this before it has any effect.
    void End() const;

private:
    std::string_view mRest;
};

}  // namespace brimblet::drive
