/*
 * Turns draws from one shared generator into whole and real numbers. Each draw steps that
 * generator, so an extra call shifts all later results. InitState restarts the sequence; until it
 * is called, seed 1 is in force.
 */
#include "engine/random/Random.h"

namespace {
// xoshiro256** seeded through splitmix64.
struct Generator {
    std::uint64_t s[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull, 0x2545F4914F6CDD1Dull};

    // Advances x by reference, so Seed gets four different words even from seed 0, never the
    // all-zero state that Next could not leave.
    static std::uint64_t SplitMix(std::uint64_t& x) {
        std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    void Seed(std::uint64_t seed) {
        for (auto& v : s) {
            v = SplitMix(seed);
        }
    }
    static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t Next() {
        const std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
        const std::uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 45);
        return result;
    }
};

Generator& Gen() {
    static Generator g = [] {
        Generator x;
        x.Seed(1);
        return x;
    }();
    return g;
}
}  // namespace

namespace Random {
void InitState(std::uint64_t seed) { Gen().Seed(seed); }
std::uint64_t NextBits() { return Gen().Next(); }

int Range(int minInclusive, int maxExclusive) {
    // An empty range takes no draw, so the sequence stays where it was.
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Widened before subtracting: the span can reach 4294967295, too large for int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    std::uint64_t r = Gen().Next();
    // For span 6, limit is UINT64_MAX - 3, a multiple of 6; the few draws from there up are taken
    // again.
    while (r >= limit) {
        r = Gen().Next();
    }
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(r % span));
}

float value() {
    // 24 random bits over 2^24 - 1 reaches both ends of [0, 1].
    const std::uint32_t bits = static_cast<std::uint32_t>(Gen().Next() >> 40);
    return static_cast<float>(bits) / 16777215.0f;
}

float Range(float minInclusive, float maxInclusive) {
    const float t = value();
    const float r = minInclusive + (maxInclusive - minInclusive) * t;
    // Rounding can land just above the maximum; reversed bounds skip this cap.
    if (r > maxInclusive && maxInclusive >= minInclusive) {
        return maxInclusive;
    }
    return r;
}
}  // namespace Random
