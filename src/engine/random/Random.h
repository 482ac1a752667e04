#pragma once

#include <cstdint>

// The game's one random generator. Same seed, same sequence, on every machine: the
// distributions are our own, not the standard library's (whose results differ by vendor).
namespace Random {
void InitState(std::uint64_t seed);
// Whole number in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
int Range(int minInclusive, int maxExclusive);
// Real number in [minInclusive, maxInclusive].
float Range(float minInclusive, float maxInclusive);
// Real number in [0, 1].
float value();
std::uint64_t NextBits();
}  // namespace Random
