#include "engine/core/Handle.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

struct Counters {
    std::deque<std::uint32_t> all;  // a deque, because its elements never move
    std::vector<std::uint32_t*> unused;
};

/// Never destroyed: static handles may be read until the process ends.
Counters& TheCounters() {
    static auto* counters = new Counters;
    return *counters;
}

std::uint32_t* BorrowCounter() {
    Counters& counters = TheCounters();
    if (counters.unused.empty()) return &counters.all.emplace_back(0);
    std::uint32_t* counter = counters.unused.back();
    counters.unused.pop_back();
    return counter;
}

}  // namespace

Tracked::Tracked() : mGeneration(BorrowCounter()) {}

Tracked::~Tracked() {
    ++*mGeneration;
    TheCounters().unused.push_back(mGeneration);
}

void ThrowEmptyHandle() {
    throw std::logic_error("an empty handle was followed");
}

}  // namespace engine
