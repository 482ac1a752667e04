/*
 * Names and compares preference values; equality of whole contents rests on equality of single
 * values.
 */
#include "engine/prefs/PrefsContent.h"

#include <bit>
#include <cstdint>

const char* PrefTypeName(PrefType type) {
    switch (type) {
        case PrefType::Int: return "int";
        case PrefType::Float: return "float";
    }
    return "int";
}

bool operator==(const PrefValue& a, const PrefValue& b) {
    // Only the field that the type selects is compared below; the other may differ.
    if (a.type != b.type) {
        return false;
    }
    // Bit equality: -0 and 0 are different saves, and a NaN must equal itself.
    return a.type == PrefType::Int
               ? a.intValue == b.intValue
               : std::bit_cast<std::uint32_t>(a.floatValue) == std::bit_cast<std::uint32_t>(b.floatValue);
}

bool operator==(const PrefsContent& a, const PrefsContent& b) {
    // Other sections compare as text, so 1.0 and 1 differ there.
    return a.values == b.values && a.otherSections == b.otherSections;
}
