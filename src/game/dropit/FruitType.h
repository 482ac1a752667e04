#pragma once

#include <cstdint>

// The kinds of fruit; a catcher takes only its own kind.
enum class FruitType : std::int32_t {
    Apple = 0,
    Pineapple = 1,
    Watermelon = 2,
};
