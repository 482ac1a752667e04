#pragma once

#include <cstdint>

// The kinds of vegetable; each detector swallows one of them.
enum class VegetableType : std::int32_t {
    Pumpkin = 0,
    Pepper = 1,
    Carrot = 2,
    Broccoli = 3,
};
