/*
 * Runs the benchmarks against one started application with a temporary data folder, a fixed seed
 * and a fixed date, so that runs begin alike. The library reads its own flags first; an unknown
 * argument or an exception ends the program with a failure code.
 */
#include <cstdlib>
#include <iostream>

#include <benchmark/benchmark.h>

#include "app/Application.h"
#include "bench/Benchmarks.h"
#include "drive/TempFolder.h"
#include "engine/core/Log.h"

namespace {

// Keeps lesser messages out of the benchmark output, and sends errors to the error stream.
void LogOnlyErrors(engine::Log::Level level, std::string_view line) {
    if (level == engine::Log::Level::Error) std::cerr << line << '\n';
}

void Run() {
    // Declared before the application, hence destroyed after it: the folder is still there while
    // the application shuts down.
    const brimblet::drive::TempFolder dataFolder;
    brimblet::Application application({.dataDir = dataFolder.Path(),
                                       .broadcast = brimblet::kLoopbackBroadcast,
                                       .seed = 1,
                                       .date = engine::DateTime{2030, 6, 15, 12}});
    application.Start();
    brimblet::bench::RegisterBenchmarks(application);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

}  // namespace

int main(int argc, char** argv) {
    // Replaces a value already in the environment, and must come before the application starts,
    // which is when sound would be opened.
    setenv("ALSOFT_DRIVERS", "null", 1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    engine::Log::SetSink(LogOnlyErrors);
    try {
        Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        engine::Log::Error("{}", failure.what());
        return EXIT_FAILURE;
    }
}
