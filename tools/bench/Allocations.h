#pragma once

#include <cstdint>

namespace brimblet::bench {

/// How often this thread has called `operator new`.
std::int64_t Allocations();

}  // namespace brimblet::bench
