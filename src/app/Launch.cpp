#include "app/Launch.h"

#include <csignal>
#include <cstdlib>
#include <exception>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"

namespace brimblet {

int Launch(Program program, int argc, const char* const* argv, const std::function<void(Options)>& run) {
    engine::Device::QuitOnSignals();
    // Whoever reads our output may go away; the record must still be saved.
    std::signal(SIGPIPE, SIG_IGN);
    // The game itself says when there is no sound device. Set here, while there is no other thread to read
    // it.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    try {
        if (const auto options = ParseOptions(program, argc, argv)) run(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        engine::Log::Error("{}", failure.what());
        return EXIT_FAILURE;
    }
}

}  // namespace brimblet
