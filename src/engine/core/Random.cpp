#include "engine/core/Random.h"

#include <algorithm>
#include <random>

// The standard fixes what its generators produce, but not its distributions, so the ranges are mapped here.
namespace engine::Random {
namespace {

std::mt19937_64& Generator() {
    static std::mt19937_64 generator(std::random_device{}());
    return generator;
}

}  // namespace

void Seed(std::uint64_t seed) {
    Generator().seed(seed);
}

int Int(int min, int end) {
    if (end <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(end) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Generator()() % span));
}

float Float(float min, float max) {
    constexpr int kMantissaBits = 24;
    constexpr auto kLargestDraw = static_cast<float>((1U << kMantissaBits) - 1);
    const float share = static_cast<float>(Generator()() >> (64 - kMantissaBits)) / kLargestDraw;
    return std::clamp(min + (max - min) * share, std::min(min, max), std::max(min, max));
}

}  // namespace engine::Random
