/*
 * Runs the built benchmark program as a child process and checks its exit code, the names in its
 * JSON report and a few counters.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/ChildProcess.h"

namespace brimblet::test {
namespace {

TEST(Bench, RunsEveryBenchmarkAndReportsItsCounters) {
    // A minimum time of 0 keeps each benchmark short, as the test looks at the report and not at
    // the speed.
    ChildProcess bench(
        {ChildProcess::Built("brimblet-bench"), "--benchmark_format=json", "--benchmark_min_time=0"});
    std::string output;
    while (const auto line = bench.ReadLine()) output += *line;
    ASSERT_EQ(bench.Finish(), 0) << bench.Errors();

    auto runs = nlohmann::json::parse(output)["benchmarks"];
    std::vector<std::string> names;
    for (const auto& run : runs) names.push_back(run["name"]);
    // Asserts, because the indexes below depend on this order: 0 is Tick/Level100 and 3 is
    // Draw/Level100.
    ASSERT_THAT(names, testing::ElementsAre("Tick/Level100", "Tick/After500Levels", "BuildSegment/Level100",
                                            "Draw/Level100", "Draw/Floor"));
    EXPECT_GT(runs[0]["physics_us"].get<double>(), 0.0);
    EXPECT_TRUE(runs[0].contains("allocations"));
    EXPECT_GT(runs[3]["draw_calls"].get<double>(), 0.0);
}

}  // namespace
}  // namespace brimblet::test
