#pragma once

#include <cstdint>
#include <string_view>

// The hash animators know states and triggers by: FNV-1a over the name's bytes, 32 bits, read as
// a signed int. Fixed by its definition, so the same name gives the same number on every machine
// and in every run, and a hash can be a compile-time constant of the game.
constexpr int AnimatorHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (const char c : name) {
        h ^= static_cast<std::uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}
