#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The 32 object layers and masks of them. Layer names are shared by every scene. Built in:
//   0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI";
// the indices from 8 up are the game's, named with Register at start-up.
struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}
    constexpr operator int() const { return value; }

    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // "" for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    // Names a free layer from 8 to 31 (true again for the same name and index). False, and the
    // table unchanged, for an index below 8 or above 31, an empty name, a layer that already has
    // another name, or a name another layer already has.
    static bool Register(std::string_view name, int layer);
};
