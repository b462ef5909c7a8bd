#pragma once

#include <cstdint>

/// The process's one random generator. It starts from the system's entropy unless it is seeded.
namespace engine::Random {

/// The same seed gives the same draws on every machine.
void Seed(std::uint64_t seed);

/// From `min` up to but not including `end`; `min` when the range is empty.
int Int(int min, int end);

/// From `min` to `max`, both included.
float Float(float min, float max);

}  // namespace engine::Random
