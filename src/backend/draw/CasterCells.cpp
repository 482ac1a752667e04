#include "backend/draw/CasterCells.h"

#include <algorithm>
#include <cmath>

namespace {
// Pieces a long caster is cut into along its length, at most: a fence rail seen slantwise by the
// sun would otherwise cover the whole rectangle around its diagonal.
constexpr int MaxPieces = 16;

// A caster's outline on the map: the unit box of its mesh through its model and the sun's matrix,
// in pieces along its longest axis. Half a box's extent along a map axis is the sum of its three
// half axes' lengths on that axis.
template <typename Visit>
void ForEachOutline(const WorldDrawList& list, const Matrix4& light, float margin, Visit&& visit) {
    for (const MeshBatch& batch : list.batches) {
        if (!batch.castsShadow || batch.meshKey == MeshKey::Plane) {
            continue;
        }
        for (const MeshInstance& i : batch.instances) {
            const float* m = i.model;
            std::array<float, 3> length{};
            for (int axis = 0; axis < 3; ++axis) {
                length[static_cast<size_t>(axis)] =
                    std::sqrt(m[axis] * m[axis] + m[4 + axis] * m[4 + axis] + m[8 + axis] * m[8 + axis]);
            }
            const auto longest = static_cast<int>(std::max_element(length.begin(), length.end()) - length.begin());
            float across = 0.0f;
            for (int axis = 0; axis < 3; ++axis) {
                across = axis == longest ? across : std::max(across, length[static_cast<size_t>(axis)]);
            }
            const float ratio = length[static_cast<size_t>(longest)] / std::max(across, 1e-6f);
            const int pieces = std::clamp(static_cast<int>(std::ceil(ratio)), 1, MaxPieces);
            // Per map axis: the centre, the step from piece to piece, and a piece's half extent.
            std::array<float, 2> centre{};
            std::array<float, 2> step{};
            std::array<float, 2> half{};
            for (int row = 0; row < 2; ++row) {
                const float lx = light.At(row, 0);
                const float ly = light.At(row, 1);
                const float lz = light.At(row, 2);
                float reach = 0.0f;
                float along = 0.0f;
                for (int axis = 0; axis < 3; ++axis) {
                    const float onMap = lx * m[axis] + ly * m[4 + axis] + lz * m[8 + axis];
                    reach += std::fabs(axis == longest ? onMap / static_cast<float>(pieces) : onMap);
                    along = axis == longest ? onMap : along;
                }
                // Clip space runs -1 to 1 over the map's 0 to 1, and the unit box is half a unit a side.
                centre[static_cast<size_t>(row)] = (lx * m[3] + ly * m[7] + lz * m[11] + light.At(row, 3)) * 0.5f + 0.5f;
                step[static_cast<size_t>(row)] = along * 0.5f / static_cast<float>(pieces);
                half[static_cast<size_t>(row)] = reach * 0.25f + margin;
            }
            for (int piece = 0; piece < pieces; ++piece) {
                const float offset = static_cast<float>(piece) - 0.5f * static_cast<float>(pieces - 1);
                const float u = centre[0] + step[0] * offset;
                const float v = centre[1] + step[1] * offset;
                visit(u - half[0], v - half[1], u + half[0], v + half[1]);
            }
        }
    }
}

int CellOf(float t, float from, float scale) {
    return std::clamp(static_cast<int>(std::floor((t - from) * scale)), 0, CasterCells::Grid - 1);
}
}  // namespace

CasterCells CasterCells::Find(const WorldDrawList& list, const Matrix4& light, float margin) {
    CasterCells cells;
    std::array<float, 4> reach{1.0f, 1.0f, 0.0f, 0.0f};
    ForEachOutline(list, light, margin, [&](float u0, float v0, float u1, float v1) {
        reach = {std::min(reach[0], u0), std::min(reach[1], v0), std::max(reach[2], u1), std::max(reach[3], v1)};
    });
    // Never past the map's own edge, where a lookup would read the border's texels.
    cells.box = {std::max(reach[0], 0.0f), std::max(reach[1], 0.0f), std::min(reach[2], 1.0f),
                 std::min(reach[3], 1.0f)};
    if (cells.box[0] > cells.box[2] || cells.box[1] > cells.box[3]) {
        return cells;
    }
    const auto scale = cells.CellScale();
    ForEachOutline(list, light, margin, [&](float u0, float v0, float u1, float v1) {
        if (u1 < cells.box[0] || v1 < cells.box[1] || u0 > cells.box[2] || v0 > cells.box[3]) {
            return;  // wholly off the map
        }
        const int x0 = CellOf(u0, cells.box[0], scale[0]);
        const int x1 = CellOf(u1, cells.box[0], scale[0]);
        const std::uint32_t span = (x1 - x0 == 31 ? ~0u : ((1u << (x1 - x0 + 1)) - 1u)) << x0;
        for (int y = CellOf(v0, cells.box[1], scale[1]); y <= CellOf(v1, cells.box[1], scale[1]); ++y) {
            cells.rows[static_cast<size_t>(y)] |= span;
        }
    });
    return cells;
}

std::array<float, 2> CasterCells::CellScale() const {
    return {static_cast<float>(Grid) / std::max(box[2] - box[0], 1e-6f),
            static_cast<float>(Grid) / std::max(box[3] - box[1], 1e-6f)};
}

bool CasterCells::MayShade(float u, float v) const {
    if (u < box[0] || v < box[1] || u > box[2] || v > box[3]) {
        return false;
    }
    const auto scale = CellScale();
    const int x = std::min(static_cast<int>((u - box[0]) * scale[0]), Grid - 1);
    const int y = std::min(static_cast<int>((v - box[1]) * scale[1]), Grid - 1);
    return ((rows[static_cast<size_t>(y)] >> x) & 1u) != 0u;
}
