/*
 * Maps layer names to indices and bit masks through one table shared by the whole program, in
 * which an empty string marks a free slot. Register keeps names unique, so a lookup can stop at
 * the first match.
 */
#include "engine/physics/LayerMask.h"

#include <array>

namespace {
constexpr int LayerCount = 32;
constexpr int FirstGameLayer = 8;

std::array<std::string, LayerCount>& Names() {
    static std::array<std::string, LayerCount> names = [] {
        std::array<std::string, LayerCount> n{};
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so without this check an empty name would match the first
    // of them.
    if (name.empty()) {
        return -1;
    }
    const auto& names = Names();
    for (int i = 0; i < LayerCount; ++i) {
        if (names[static_cast<size_t>(i)] == name) {
            return i;
        }
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= LayerCount) {
        return "";
    }
    return Names()[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (const std::string_view n : names) {
        const int layer = NameToLayer(n);
        if (layer >= 0) {
            // "Default" and "Water" give 1 | 16 = 17. The unsigned 1 keeps the shift into bit 31
            // well defined.
            mask |= 1u << static_cast<unsigned>(layer);
        }
    }
    return static_cast<int>(mask);
}

bool LayerMask::Register(std::string_view name, int layer) {
    if (name.empty() || layer < FirstGameLayer || layer >= LayerCount) {
        return false;
    }
    const int existing = NameToLayer(name);
    if (existing == layer) {
        return true;
    }
    // A name cannot move to another layer, and a named layer cannot be renamed.
    if (existing >= 0 || !Names()[static_cast<size_t>(layer)].empty()) {
        return false;
    }
    Names()[static_cast<size_t>(layer)] = std::string(name);
    return true;
}
