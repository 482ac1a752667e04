/*
 * Turns the scene tree into the flat lists the world pass draws. Gather empties the lists, walks
 * the active objects from the roots down with their matrices, and sorts the see-through and on-top
 * copies once all are in. Each mesh shape becomes one copy, or one for each part of its model, and
 * AddMesh picks its mesh key and level of detail before sending it to a batch or a sorted list.
 * Particles and lines go to lists of their own. The camera decides detail, depth and how ribbons
 * turn, so the lists hold for that one view.
 */
#include "backend/draw/WorldDrawList.h"

#include "engine/math/Color.h"
#include "engine/model/ModelRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/shape/MeshShape.h"
#include "engine/ui/LineRenderer.h"
#include "engine/ui/ParticleSystem.h"
#include "backend/draw/PoseInterpolation.h"
#include "backend/draw/SunLight.h"

#include <algorithm>
#include <cmath>

// Undoes the key's coding: 1012 loses the low-detail 1000, is 8 above CapsuleBase, and so gives 1
// + 8/8 = 2 diameters.
float MeshKey::CapsuleHeightOverDiameter(int key) {
    if (key >= LowDetail) {
        key -= LowDetail;
    }
    return 1.0f + static_cast<float>(key - CapsuleBase) / static_cast<float>(CapsuleSteps);
}

// Batches stay in the list with their keys and capacity, so one may be left with no instances when
// its objects are gone.
void WorldDrawList::Clear() {
    for (MeshBatch& b : batches) {
        b.instances.clear();
    }
    transparent.clear();
    onTop.clear();
    particles.clear();
    lines.clear();
}

int WorldDrawList::InstanceCount() const {
    size_t n = transparent.size() + onTop.size();
    for (const MeshBatch& b : batches) {
        n += b.instances.size();
    }
    return static_cast<int>(n);
}

// The reference holds until the next new batch, which may move the vector's storage, so use it at
// once.
MeshBatch& WorldDrawList::BatchFor(int meshKey, bool mirrored, bool castsShadow) {
    for (MeshBatch& b : batches) {
        if (b.meshKey == meshKey && b.mirrored == mirrored && b.castsShadow == castsShadow) {
            return b;
        }
    }
    batches.push_back({meshKey, mirrored, {}, castsShadow});
    return batches.back();
}

namespace {
Vector3 Column(const Matrix4& m, int c) { return {m.At(0, c), m.At(1, c), m.At(2, c)}; }

// Blend may overwrite position and rotation; the scale is taken from the transform as it is. Each
// rotated axis is stretched by its own scale, which means scaling comes first, then turning, then
// moving.
Matrix4 LocalMatrix(const Transform& t, const PoseInterpolation* poses) {
    Quaternion q = t.localRotation();
    Vector3 p = t.localPosition();
    if (poses != nullptr) {
        poses->Blend(t, p, q);
    }
    const Vector3 s = t.localScale();
    return Matrix4::FromAxes(q * Vector3::right() * s.x, q * Vector3::up() * s.y, q * Vector3::forward() * s.z, p);
}

// A capsule comes back as CapsuleBase, which AddMesh takes as the sign to choose a proportion
// class.
int MeshKeyFor(PartMesh mesh) {
    switch (mesh) {
        case PartMesh::Box: return MeshKey::Box;
        case PartMesh::Sphere: return MeshKey::Sphere;
        case PartMesh::Cylinder: return MeshKey::Cylinder;
        case PartMesh::Plane: return MeshKey::Plane;
        case PartMesh::Capsule: return MeshKey::CapsuleBase;
        case PartMesh::Cone: return MeshKey::Cone;
    }
    return MeshKey::Box;
}

int MeshKeyFor(MeshShape::Kind kind) {
    switch (kind) {
        case MeshShape::Kind::Box: return MeshKey::Box;
        case MeshShape::Kind::Sphere: return MeshKey::Sphere;
        case MeshShape::Kind::Cylinder: return MeshKey::Cylinder;
        case MeshShape::Kind::Plane: return MeshKey::Plane;
        case MeshShape::Kind::Capsule: return MeshKey::CapsuleBase;
    }
    return MeshKey::Box;
}

// Returns whether the matrix mirrors (its determinant is negative).
bool FillInstance(const Matrix4& model, const Color& color, MeshInstance& out) {
    // The fourth row of an affine matrix is 0, 0, 0, 1 and is left out; the position lands in
    // elements 3, 7 and 11.
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col) {
            out.model[row * 4 + col] = model.At(row, col);
        }
    }
    // Normals go through the inverse transpose: the cofactor matrix, up to a positive factor
    // once its sign follows the determinant (a mirrored object keeps its normals outward).
    const float a = model.At(0, 0), b = model.At(0, 1), c = model.At(0, 2);
    const float d = model.At(1, 0), e = model.At(1, 1), f = model.At(1, 2);
    const float g = model.At(2, 0), h = model.At(2, 1), i = model.At(2, 2);
    // Nothing is divided, so a flattened object with a zero determinant still gets finite values.
    // The result is not of unit length: scaling by (2, 1, 1) gives a diagonal of (1, 2, 2), twice
    // the inverse transpose.
    const float cof[9] = {e * i - f * h, f * g - d * i, d * h - e * g,
                          c * h - b * i, a * i - c * g, b * g - a * h,
                          b * f - c * e, c * d - a * f, a * e - b * d};
    const float det = a * cof[0] + b * cof[1] + c * cof[2];
    // Mirroring x gives cofactors (1, -1, -1) and a determinant of -1; the flip makes them (-1, 1,
    // 1), the right matrix for its normals.
    const float sign = det < 0.0f ? -1.0f : 1.0f;
    for (int k = 0; k < 9; ++k) {
        out.normal[k] = cof[k] * sign;
    }
    out.color[0] = color.r;
    out.color[1] = color.g;
    out.color[2] = color.b;
    out.color[3] = color.a;
    return det < 0.0f;
}

struct Gatherer {
    WorldDrawList& out;
    const CameraView& camera;
    const PoseInterpolation* poses;

    // An inactive object ends the walk for its whole branch, while a disabled component is skipped
    // alone. Matrices are multiplied from the root down, so a parent's blended pose carries its
    // children along.
    void Visit(const GameObject& g, const Matrix4& parent) {
        if (!g.activeInHierarchy()) {
            return;
        }
        const Matrix4 world = parent * LocalMatrix(g.transform(), poses);
        for (const auto& owned : g.components()) {
            const Component* c = owned.get();
            if (!c->isActiveAndEnabled()) {
                continue;
            }
            if (const auto* shape = dynamic_cast<const MeshShape*>(c)) {
                AddShape(*shape, world);
            } else if (const auto* ps = dynamic_cast<const ParticleSystem*>(c)) {
                // Canvas particles are painted with the UI, so adding them here would draw them
                // twice.
                if (!ps->onCanvas()) {
                    AddParticles(*ps);
                }
            } else if (const auto* line = dynamic_cast<const LineRenderer*>(c)) {
                AddLine(*line);
            }
        }
        for (const Transform* child : g.transform().children()) {
            Visit(child->gameObject(), world);
        }
    }

    void AddShape(const MeshShape& shape, const Matrix4& world) {
        if (shape.color.a <= 0.0f) {
            return;
        }
        // Read from right to left: size first, then centre, then the object's matrix, so the
        // centre is not scaled by the size. With size 2 and centre 1, a mesh point at 0.5 lands at
        // 2 in the object's space.
        const Matrix4 box = world * Matrix4::Translation(shape.center) * Matrix4::Scaling(shape.size);
        // A name FindModel does not know falls back to the shape's plain mesh.
        const Model* model = shape.model.empty() ? nullptr : FindModel(shape.model);
        if (model == nullptr) {
            AddMesh(MeshKeyFor(shape.kind), box, shape.color, shape.drawnOnTop);
            return;
        }
        for (const ModelPart& part : model->parts) {
            const Color& c = part.color;
            // A part that takes the shape's colour is tinted by it and uses the shape's alpha
            // alone; any other keeps its own colour and multiplies the alphas, so 0.5 and 0.5 give
            // 0.25.
            AddMesh(MeshKeyFor(part.mesh), box * part.local,
                    part.shapeColour ? Color{shape.color.r * c.r, shape.color.g * c.g, shape.color.b * c.b, shape.color.a}
                                     : Color{c.r, c.g, c.b, c.a * shape.color.a},
                    shape.drawnOnTop);
        }
    }

    void AddMesh(int key, Matrix4 model, const Color& color, bool onTop) {
        if (key == MeshKey::CapsuleBase) {
            const float across = std::max(Column(model, 0).Magnitude(), Column(model, 2).Magnitude());
            const float along = Column(model, 1).Magnitude();
            // A capsule with almost no width counts as a sphere, which avoids dividing by zero. A
            // ratio of 2.3 is 10.4 steps above a sphere, rounded to 10.
            const float ratio = across > 1e-6f ? along / across : 1.0f;
            const int step = std::clamp(static_cast<int>(std::lround((ratio - 1.0f) * MeshKey::CapsuleSteps)), 0,
                                        MeshKey::CapsuleClasses - 1);
            key = MeshKey::CapsuleBase + step;
            const float meshHeight = MeshKey::CapsuleHeightOverDiameter(key);
            for (int row = 0; row < 3; ++row) {
                // The chosen mesh is already this tall, so only the remainder is left as stretch:
                // 2.3 / 2.25, about 1.02, in the case above.
                model.At(row, 1) /= meshHeight;
            }
        }
        if (key != MeshKey::Box && key != MeshKey::Plane) {
            const float extent = std::max({Column(model, 0).Magnitude(), Column(model, 1).Magnitude(),
                                           Column(model, 2).Magnitude()});
            const float depth = Vector3::Dot(Column(model, 3) - camera.position, camera.forward);
            // Twice tanHalfFov times depth is the height the camera sees there: with 0.5 at depth
            // 10 it is 10, so anything under 0.8 goes coarse. Copies behind the camera keep the
            // full mesh.
            if (depth > 0.0f && extent < MeshKey::LowDetailBelow * 2.0f * camera.tanHalfFov * depth) {
                key += MeshKey::LowDetail;
            }
        }
        // A solid shape drawn on top goes this way too, so it is sorted and never enters a batch
        // or its shadow flag.
        if (onTop || color.a < 0.999f) {
            TransparentInstance t;
            t.meshKey = key;
            t.depth = Vector3::Dot(Column(model, 3) - camera.position, camera.forward);
            t.mirrored = FillInstance(model, color, t.instance);
            (onTop ? out.onTop : out.transparent).push_back(t);
            return;
        }
        MeshInstance instance;
        const bool mirrored = FillInstance(model, color, instance);
        const float x = Column(model, 0).Magnitude();
        const float y = Column(model, 1).Magnitude();
        const float z = Column(model, 2).Magnitude();
        // Size, thickness and height must all pass: a board of 1 by 1 by 0.02 is large enough but
        // too thin.
        const bool casts = std::max({x, y, z}) >= CasterMinSize && std::min({x, y, z}) >= CasterMinThickness &&
                           Column(model, 3).y <= SunLight::CasterHeight;  // clouds shade nothing in view
        // A plane goes to the casting batch whatever its size or height, so planes are not split
        // by shadow.
        out.BatchFor(key, mirrored, casts || key == MeshKey::Plane).instances.push_back(instance);
    }

    void AddParticles(const ParticleSystem& ps) {
        for (const Particle& p : ps.particles()) {
            if (p.color.a <= 0.0f || p.size <= 0.0f) {
                continue;
            }
            // Positions are already in world space, so neither the object's matrix nor a blended
            // pose is applied.
            out.particles.push_back({{p.position.x, p.position.y, p.position.z}, p.size,
                                     {p.color.r, p.color.g, p.color.b, p.color.a}});
        }
    }

    void AddLine(const LineRenderer& line) {
        const int n = line.positionCount();
        if (n < 2 || line.color.a <= 0.0f) {
            return;
        }
        const float color[4] = {line.color.r, line.color.g, line.color.b, line.color.a};
        Vector3 prevLeft{}, prevRight{};
        for (int i = 0; i < n; ++i) {
            const Vector3 p = line.GetWorldPosition(i);
            // Clamped neighbours give the end points a one-sided direction; points between use
            // both sides, which turns the ribbon evenly through a bend.
            const Vector3 before = line.GetWorldPosition(std::max(i - 1, 0));
            const Vector3 after = line.GetWorldPosition(std::min(i + 1, n - 1));
            Vector3 tangent = (after - before).Normalized();
            const Vector3 toCamera = (camera.position - p).Normalized();
            Vector3 side = Vector3::Cross(tangent, toCamera).Normalized();
            // A sound side vector has length 1, so a squared length under 0.5 means the cross
            // product collapsed.
            if (side.SqrMagnitude() < 0.5f) {
                side = camera.right;  // the line points straight at the camera here
            }
            // Width follows the point's index, not the distance along the line: from 1 to 0.2 over
            // five points, the third is 0.6 wide. The check for two points above keeps the divisor
            // from being zero.
            const float t = static_cast<float>(i) / static_cast<float>(n - 1);
            const float width = line.startWidth + (line.endWidth - line.startWidth) * t;
            const Vector3 left = p - side * (width * 0.5f);
            const Vector3 right = p + side * (width * 0.5f);
            if (i > 0) {
                // Both triangles reuse the previous point's edge, so segments meet without gaps; n
                // points give (n - 1) * 6 vertices.
                const Vector3 quad[6] = {prevLeft, prevRight, right, prevLeft, right, left};
                for (const Vector3& v : quad) {
                    out.lines.push_back({{v.x, v.y, v.z}, {color[0], color[1], color[2], color[3]}});
                }
            }
            prevLeft = left;
            prevRight = right;
        }
    }
};
}  // namespace

void WorldDrawList::Gather(const Scene& scene, const CameraView& camera, const PoseInterpolation* poses) {
    Clear();
    Gatherer gatherer{*this, camera, poses};
    for (const GameObject* root : scene.RootObjects()) {
        gatherer.Visit(*root, Matrix4::Identity());
    }
    // Blending needs what lies behind drawn first. Depth is that of each copy's centre, and copies
    // at equal depth have no fixed order, as std::sort is not stable.
    const auto farthestFirst = [](const TransparentInstance& a, const TransparentInstance& b) { return a.depth > b.depth; };
    std::sort(transparent.begin(), transparent.end(), farthestFirst);
    std::sort(onTop.begin(), onTop.end(), farthestFirst);
}
