#pragma once

#include <functional>

#include "app/Options.h"

namespace brimblet {

/// The body of a program's `main`: reads the options and calls `run`. Any failure becomes one line on
/// standard error and a non-zero result.
int Launch(Program program, int argc, const char* const* argv, const std::function<void(Options)>& run);

}  // namespace brimblet
