/*
 * Collects the parts of a model, each with one matrix that places it in the unit box. The adding
 * methods return the builder so calls can be chained, and Done ends the chain by moving the model
 * out.
 */
#include "engine/model/ModelBuilder.h"

#include "engine/math/Quaternion.h"

#include <utility>

namespace {
// Each rotated axis is scaled by its own size, so a part is sized along its own axes first, then
// turned, then moved to `at`.
Matrix4 Place(const Vector3& at, const Vector3& size, const Vector3& euler) {
    const Quaternion q = Quaternion::Euler(euler);
    return Matrix4::FromAxes(q * Vector3::right() * size.x, q * Vector3::up() * size.y,
                             q * Vector3::forward() * size.z, at);
}
}  // namespace

// In a box of 1.6 x 0.8 x 1.6, a world size of 0.4 each way becomes (0.25, 0.5, 0.25). No side of
// the box may be zero.
Vector3 Fit(const Vector3& world, const Vector3& box) { return {world.x / box.x, world.y / box.y, world.z / box.z}; }

Color Shade(float f) { return {f, f, f, 1.0f}; }

ModelBuilder::ModelBuilder(std::string name) { model.name = std::move(name); }

ModelBuilder& ModelBuilder::Own(PartMesh mesh, const Vector3& at, const Vector3& size, float shade,
                                const Vector3& euler) {
    model.parts.push_back({mesh, Place(at, size, euler), Shade(shade), true});
    return *this;
}

ModelBuilder& ModelBuilder::Fixed(PartMesh mesh, const Vector3& at, const Vector3& size, const Color& color,
                                  const Vector3& euler) {
    model.parts.push_back({mesh, Place(at, size, euler), color, false});
    return *this;
}

ModelBuilder& ModelBuilder::Emblem(const Model& other, const Vector3& at, const Vector3& scale, const Color& color) {
    const Matrix4 place = Matrix4::Translation(at) * Matrix4::Scaling(scale);
    for (const ModelPart& p : other.parts) {
        // The part's shade survives as a factor: 0.5 on a red of 0.8 gives 0.4. The result is
        // stored as a fixed colour, so the host shape's colour doesn't tint it.
        const Color c = p.shapeColour ? Color{color.r * p.color.r, color.g * p.color.g, color.b * p.color.b, 1.0f}
                                      : p.color;
        model.parts.push_back({p.mesh, place * p.local, c, false});
    }
    return *this;
}

Model ModelBuilder::Done() { return std::move(model); }
