#ifdef HOMESTEAD_HAVE_WINDOW

#include "engine/math/Vector3.h"
#include "backend/draw/PrimitiveMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {
Vector3 At(const MeshData& m, std::uint32_t i) {
    const auto& p = m.vertices[i].position;
    return {p[0], p[1], p[2]};
}

// Every primitive fills the unit box, and every triangle is wound so that the cross product of
// its edges points the way its normals do: the renderer culls back faces by that winding.
TEST(PrimitiveMeshTest, UnitSizedAndWoundOutward) {
    const struct {
        const char* name;
        MeshData mesh;
        Vector3 extent;  // half size
    } cases[] = {
        {"box", MakeBox(), {0.5f, 0.5f, 0.5f}},
        {"sphere", MakeSphere(), {0.5f, 0.5f, 0.5f}},
        {"coarse sphere", MakeSphere(12, 8), {0.5f, 0.5f, 0.5f}},
        {"cylinder", MakeCylinder(), {0.5f, 0.5f, 0.5f}},
        {"capsule", MakeCapsule(3.0f), {0.5f, 1.5f, 0.5f}},
        {"plane", MakePlane(), {0.5f, 0.0f, 0.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.mesh.indices.empty());
        ASSERT_EQ(c.mesh.indices.size() % 3, 0u);
        Vector3 high{};
        for (const MeshData::Vertex& v : c.mesh.vertices) {
            high = {std::max(high.x, std::abs(v.position[0])), std::max(high.y, std::abs(v.position[1])),
                    std::max(high.z, std::abs(v.position[2]))};
        }
        EXPECT_NEAR(high.x, c.extent.x, 1e-4f);
        EXPECT_NEAR(high.y, c.extent.y, 1e-4f);
        EXPECT_NEAR(high.z, c.extent.z, 1e-4f);
        int inward = 0;
        for (size_t t = 0; t < c.mesh.indices.size(); t += 3) {
            const std::uint32_t a = c.mesh.indices[t], b = c.mesh.indices[t + 1], d = c.mesh.indices[t + 2];
            const Vector3 face = Vector3::Cross(At(c.mesh, b) - At(c.mesh, a), At(c.mesh, d) - At(c.mesh, a));
            if (face.SqrMagnitude() < 1e-12f) {
                continue;  // a sliver at a pole
            }
            const auto& n = c.mesh.vertices[a].normal;
            inward += Vector3::Dot(face, {n[0], n[1], n[2]}) <= 0.0f ? 1 : 0;
        }
        EXPECT_EQ(inward, 0);
    }
}
}  // namespace

#endif
