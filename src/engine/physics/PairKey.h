#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

// A pair of colliders by their serials, the lower one in the high half; and whether a key names
// a collider.
inline std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) { return (static_cast<std::uint64_t>(a) << 32) | b; }
inline bool KeyHas(std::uint64_t key, std::uint32_t serial) {
    return static_cast<std::uint32_t>(key >> 32) == serial || static_cast<std::uint32_t>(key) == serial;
}

// A touching pair, as kept in the sorted sets of pairs.
struct PairState {
    std::uint64_t key = 0;
    bool operator<(const PairState& o) const { return key < o.key; }  // the order kept
};

inline bool Contains(const std::vector<PairState>& sorted, std::uint64_t key) {
    return std::binary_search(sorted.begin(), sorted.end(), PairState{key});
}
