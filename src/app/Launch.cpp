#include "app/Launch.h"

#include <csignal>
#include <cstdlib>
#include <exception>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"

namespace brimblet {

int Launch(Program program, int argc, const char* const* argv, void (*run)(Options)) {
    engine::Device::QuitOnSignals();
    // Whoever reads our output may go away; the record must still be saved.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        if (const auto options = ParseOptions(program, argc, argv)) run(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        engine::Log::Error("{}", failure.what());
        return EXIT_FAILURE;
    }
}

}  // namespace brimblet
