#pragma once

#include <cmath>
#include <limits>

// A float's whole-number part, truncated toward zero, as the labels and the balance show it. Saturates at the
// ends of the int range instead of wrapping: many upgrades grow the power past it.
inline int WholeNumber(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= 2147483520.0f) {
        return std::numeric_limits<int>::max();
    }
    if (value <= -2147483648.0f) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}
