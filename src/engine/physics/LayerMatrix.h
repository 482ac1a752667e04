#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Which of the 32 layers pass through which, for one world. Each scene's world starts with every
// layer colliding with every layer, so what one scene sets never reaches another.
class LayerMatrix {
public:
    // Layers outside 0..31 are left alone.
    void Ignore(int layer1, int layer2, bool ignore) {
        if (!Valid(layer1) || !Valid(layer2)) {
            return;
        }
        Set(layer1, layer2, ignore);
        Set(layer2, layer1, ignore);
    }
    bool Ignores(int layer1, int layer2) const {
        return Valid(layer1) && Valid(layer2) && (IgnoredBy(layer1) & (1u << layer2)) != 0;
    }
    // The layers that `layer` passes through, one bit each (none for a layer outside 0..31).
    std::uint32_t IgnoredBy(int layer) const { return Valid(layer) ? rows[static_cast<std::size_t>(layer)] : 0u; }

private:
    static bool Valid(int layer) { return layer >= 0 && layer < 32; }
    void Set(int row, int column, bool on) {
        std::uint32_t& r = rows[static_cast<std::size_t>(row)];
        r = on ? (r | (1u << column)) : (r & ~(1u << column));
    }
    std::array<std::uint32_t, 32> rows{};
};
