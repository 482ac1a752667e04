/*
 * Small scalar helpers for clamping, blending and stepping, plus the factors between degrees and
 * radians.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;

// lo must not exceed hi; std::clamp is undefined otherwise.
inline float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline int Clamp(int v, int lo, int hi) { return std::clamp(v, lo, hi); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// Returns the target itself once within reach, so it can't overshoot: from 9 to 10 by 3 gives 10.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + (target > current ? maxDelta : -maxDelta);
}
inline float Abs(float v) { return std::fabs(v); }
// Zero counts as positive.
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
}  // namespace Mathf
