#pragma once

namespace brimblet {

class Application;

namespace bench {

/// Makes the five benchmarks known to the library. `application` has started, and outlives their run.
void RegisterBenchmarks(Application& application);

}  // namespace bench
}  // namespace brimblet
