#include "backend/draw/PrimitiveMesh.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

// Triangles are wound so that the cross product of their edges points out of the shape, the way
// the normals do; the window culls by that winding.

namespace {
void AddVertex(MeshData& mesh, float px, float py, float pz, float nx, float ny, float nz) {
    mesh.vertices.push_back({{px, py, pz}, {nx, ny, nz}});
}

std::uint32_t Count(const MeshData& mesh) { return static_cast<std::uint32_t>(mesh.vertices.size()); }

void AddQuad(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
}

// Rings of vertices around y, one per (height, radius, normal) profile point, joined by quads.
struct ProfilePoint {
    float y;
    float radius;
    float normalY;
    float normalRadial;
};

void AddLathe(MeshData& mesh, const std::vector<ProfilePoint>& profile, int slices) {
    const std::uint32_t first = Count(mesh);
    for (const ProfilePoint& p : profile) {
        for (int s = 0; s <= slices; ++s) {
            const float a = static_cast<float>(s) / static_cast<float>(slices) * 2.0f * Mathf::PI;
            const float c = std::cos(a);
            const float sn = std::sin(a);
            AddVertex(mesh, p.radius * c, p.y, p.radius * sn, p.normalRadial * c, p.normalY, p.normalRadial * sn);
        }
    }
    const auto ring = static_cast<std::uint32_t>(slices + 1);
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(slices); ++s) {
            const std::uint32_t a = first + static_cast<std::uint32_t>(i) * ring + s;
            const std::uint32_t b = a + ring;
            AddQuad(mesh, a, a + 1, b + 1, b);
        }
    }
}

void AddDisc(MeshData& mesh, float y, float normalY, int slices) {
    const std::uint32_t centre = Count(mesh);
    AddVertex(mesh, 0.0f, y, 0.0f, 0.0f, normalY, 0.0f);
    for (int s = 0; s <= slices; ++s) {
        const float a = static_cast<float>(s) / static_cast<float>(slices) * 2.0f * Mathf::PI;
        AddVertex(mesh, 0.5f * std::cos(a), y, 0.5f * std::sin(a), 0.0f, normalY, 0.0f);
    }
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(slices); ++s) {
        // Around y from x towards z turns the edges' cross product down: flip it for a lid.
        if (normalY > 0.0f) {
            mesh.indices.insert(mesh.indices.end(), {centre, centre + 2 + s, centre + 1 + s});
        } else {
            mesh.indices.insert(mesh.indices.end(), {centre, centre + 1 + s, centre + 2 + s});
        }
    }
}

// The profile of half a sphere of radius r centred at height `centreY`, from the pole to the
// equator (up = true: the top half).
void AddHemisphereProfile(std::vector<ProfilePoint>& out, float r, float centreY, int stacks, bool top) {
    for (int i = 0; i <= stacks; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(stacks);
        // From the pole (angle 90 deg from the equator) down to the equator, or the reverse.
        const float polar = top ? (1.0f - t) * 0.5f * Mathf::PI : -t * 0.5f * Mathf::PI;
        out.push_back({centreY + r * std::sin(polar), r * std::cos(polar), std::sin(polar), std::cos(polar)});
    }
}
}  // namespace

MeshData MakeBox() {
    MeshData mesh;
    struct Face {
        float n[3];
        float u[3];
        float v[3];
    };
    const Face faces[6] = {
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    };
    for (const Face& f : faces) {
        const std::uint32_t base = Count(mesh);
        const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const auto& c : corners) {
            float p[3];
            for (int k = 0; k < 3; ++k) {
                p[k] = 0.5f * (f.n[k] + c[0] * f.u[k] + c[1] * f.v[k]);
            }
            AddVertex(mesh, p[0], p[1], p[2], f.n[0], f.n[1], f.n[2]);
        }
        AddQuad(mesh, base, base + 3, base + 2, base + 1);
    }
    return mesh;
}

MeshData MakeSphere(int slices, int stacks) {
    MeshData mesh;
    std::vector<ProfilePoint> profile;
    AddHemisphereProfile(profile, 0.5f, 0.0f, stacks / 2, true);
    std::vector<ProfilePoint> bottom;
    AddHemisphereProfile(bottom, 0.5f, 0.0f, stacks / 2, false);
    profile.insert(profile.end(), bottom.begin() + 1, bottom.end());
    AddLathe(mesh, profile, slices);
    return mesh;
}

MeshData MakeCylinder(int slices) {
    MeshData mesh;
    AddLathe(mesh, {{0.5f, 0.5f, 0.0f, 1.0f}, {-0.5f, 0.5f, 0.0f, 1.0f}}, slices);
    AddDisc(mesh, 0.5f, 1.0f, slices);
    AddDisc(mesh, -0.5f, -1.0f, slices);
    return mesh;
}

MeshData MakeCone(int slices) {
    MeshData mesh;
    // The side leans out one in two: its normal is (radial 2, up 1) made unit.
    const float radial = 2.0f / std::sqrt(5.0f);
    const float up = 1.0f / std::sqrt(5.0f);
    AddLathe(mesh, {{0.5f, 0.0f, up, radial}, {-0.5f, 0.5f, up, radial}}, slices);
    AddDisc(mesh, -0.5f, -1.0f, slices);
    return mesh;
}

MeshData MakePlane() {
    MeshData mesh;
    AddVertex(mesh, -0.5f, 0.0f, -0.5f, 0.0f, 1.0f, 0.0f);
    AddVertex(mesh, 0.5f, 0.0f, -0.5f, 0.0f, 1.0f, 0.0f);
    AddVertex(mesh, 0.5f, 0.0f, 0.5f, 0.0f, 1.0f, 0.0f);
    AddVertex(mesh, -0.5f, 0.0f, 0.5f, 0.0f, 1.0f, 0.0f);
    AddQuad(mesh, 0, 3, 2, 1);
    return mesh;
}

MeshData MakeCapsule(float heightOverDiameter, int slices, int capStacks) {
    const float height = std::max(heightOverDiameter, 1.0f);
    const float halfMiddle = (height - 1.0f) * 0.5f;
    std::vector<ProfilePoint> profile;
    AddHemisphereProfile(profile, 0.5f, halfMiddle, capStacks, true);
    std::vector<ProfilePoint> bottom;
    AddHemisphereProfile(bottom, 0.5f, -halfMiddle, capStacks, false);
    // The equators of both caps are joined by the straight middle.
    profile.insert(profile.end(), bottom.begin(), bottom.end());
    MeshData mesh;
    AddLathe(mesh, profile, slices);
    return mesh;
}
