#pragma once

#include "engine/math/Matrix4.h"
#include "backend/draw/WorldDrawList.h"

#include <array>
#include <cstdint>

// Where on the shadow map a shadow can fall. The sun's projection is orthographic, so a caster
// shades only what lies behind it at its own place on the map: the casters' outlines there, as one
// box over them all and a grid of cells over the box. A pixel outside every marked cell is lit
// without a look at the map, which on a software rasteriser is most of the ground.
struct CasterCells {
    static constexpr int Grid = 32;  // cells a side: one row of the grid is one 32-bit word

    std::array<float, 4> box{1.0f, 1.0f, 0.0f, 0.0f};  // u, v from and to; from past to when none
    std::array<std::uint32_t, Grid> rows{};            // bit x of row y: cell (x, y) may be shaded

    // The shadow casters of `list` under the sun's `light` matrix. `margin` (map units) widens
    // each outline by what the lookup reaches past it: the filter's texels and the normal offset.
    static CasterCells Find(const WorldDrawList& list, const Matrix4& light, float margin);

    // Cells per map unit across and down the box, as the lit shader takes them.
    std::array<float, 2> CellScale() const;

    // What the lit shader decides for a point (u, v) of the map: may a shadow fall there?
    bool MayShade(float u, float v) const;
};
