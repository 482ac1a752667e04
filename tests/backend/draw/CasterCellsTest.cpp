#include "backend/draw/CasterCells.h"

#include "TableCase.h"

#include <array>
#include <cmath>

namespace {
// The sun's map as SunLight makes it: orthographic, here looking straight down over 20 x 20 units
// round the origin, so map u follows world x and map v follows world z.
Matrix4 TopDownLight() {
    Matrix4 m;
    m.At(0, 0) = 0.1f;
    m.At(1, 1) = 0.0f;
    m.At(1, 2) = 0.1f;
    m.At(2, 1) = -0.1f;
    m.At(2, 2) = 0.0f;
    return m;
}

// One shadow-casting copy of the box: `axes` are its three sides (model columns), `at` its centre.
MeshInstance Copy(const std::array<Vector3, 3>& axes, const Vector3& at) {
    MeshInstance i{};
    for (int row = 0; row < 3; ++row) {
        for (int axis = 0; axis < 3; ++axis) {
            const Vector3& a = axes[static_cast<size_t>(axis)];
            i.model[row * 4 + axis] = row == 0 ? a.x : (row == 1 ? a.y : a.z);
        }
    }
    i.model[3] = at.x;
    i.model[7] = at.y;
    i.model[11] = at.z;
    return i;
}

std::array<float, 2> OnMap(const Matrix4& light, const Vector3& p) {
    const auto c = light.Multiply({p.x, p.y, p.z, 1.0f});
    return {c[0] * 0.5f + 0.5f, c[1] * 0.5f + 0.5f};
}

struct CasterCase : TableCase {
    std::array<Vector3, 3> axes;
    Vector3 at;
    Vector3 clearOfIt;  // a point of the ground inside the casters' box that no shadow reaches
};

class CasterCellsTest : public ::testing::TestWithParam<CasterCase> {};

// A post far off in a corner keeps the box wide, so the cells, not the box, must leave ground lit.
const MeshInstance FarPost = Copy({Vector3{0.3f, 0, 0}, Vector3{0, 2, 0}, Vector3{0, 0, 0.3f}}, {-8, 1, -8});

TEST_P(CasterCellsTest, EveryPointUnderACasterMayBeShadedAndGroundClearOfItIsNot) {
    const CasterCase& c = GetParam();
    WorldDrawList list;
    MeshBatch batch;
    batch.meshKey = MeshKey::Box;
    batch.instances = {Copy(c.axes, c.at), FarPost};
    list.batches.push_back(batch);
    const Matrix4 light = TopDownLight();
    const CasterCells cells = CasterCells::Find(list, light, 0.002f);

    // The box's corners, edge midpoints and centre: its outline on the map and what lies inside.
    for (const float a : {-0.5f, 0.0f, 0.5f}) {
        for (const float b : {-0.5f, 0.0f, 0.5f}) {
            for (const float d : {-0.5f, 0.0f, 0.5f}) {
                const Vector3 p = c.at + c.axes[0] * a + c.axes[1] * b + c.axes[2] * d;
                const auto uv = OnMap(light, p);
                EXPECT_TRUE(cells.MayShade(uv[0], uv[1])) << "under the caster at " << p.x << ", " << p.z;
            }
        }
    }
    const auto clear = OnMap(light, c.clearOfIt);
    EXPECT_FALSE(cells.MayShade(clear[0], clear[1]));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CasterCellsTest,
    ::testing::Values(
        CasterCase{{"a crate"}, {Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, 1}}, {2, 0.5f, 2}, {-3, 0, 1}},
        // Along the map's diagonal: the rectangle round it would cover the ground beside it.
        CasterCase{{"a slanting fence rail"},
                   {Vector3{6, 0, 6}, Vector3{0, 0.15f, 0}, Vector3{-0.07f, 0, 0.07f}},
                   {0, 0.8f, 0},
                   {2, 0, -2}},
        CasterCase{{"a tipped plank"},
                   {Vector3{2.8f, 2.8f, 0}, Vector3{-0.07f, 0.07f, 0}, Vector3{0, 0, 0.5f}},
                   {0, 1, 3},
                   {0, 0, 0}}),
    CaseNames());

TEST(CasterCellsEmpty, NoCastersLeaveEveryPointLit) {
    const CasterCells cells = CasterCells::Find(WorldDrawList{}, TopDownLight(), 0.002f);
    EXPECT_FALSE(cells.MayShade(0.5f, 0.5f));
}
}  // namespace
