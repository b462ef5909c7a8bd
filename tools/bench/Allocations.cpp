/*
 * Replaces the program's global `operator new` and `operator delete` so that allocations can be
 * counted per thread; both forms of `new` go through one counter, which freeing leaves alone.
 */
#include "bench/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t gAllocations = 0;

void* Allocate(std::size_t size) noexcept {
    ++gAllocations;
    // `malloc(0)` may return null, which would look like a failure.
    return std::malloc(size > 0 ? size : 1);
}

}  // namespace

std::int64_t brimblet::bench::Allocations() {
    return gAllocations;
}

// The standard library's forms for arrays call these.

void* operator new(std::size_t size) {
    if (void* memory = Allocate(size)) return memory;
    throw std::bad_alloc();
}

void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    return Allocate(size);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
