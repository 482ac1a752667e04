/*
 * Folds the drawable size, the camera, the mesh lists, the particles, the lines and the UI
 * vertices into one 64-bit hash, byte by byte and in a fixed order. Equal values in a different
 * order give a different hash in practice, so reordering a list counts as a change.
 */
#include "backend/image/FrameSignature.h"

#include <cstddef>
#include <vector>

namespace {
// FNV-1a over bytes: plenty for telling one picture from the next, and no allocation.
struct Fnv {
    std::uint64_t value = 1469598103934665603ull;

    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            // The unsigned product wraps modulo 2^64, which the hash relies on.
            value = (value ^ p[i]) * 1099511628211ull;
        }
    }
    template <typename T>
    void Value(const T& v) {
        Bytes(&v, sizeof v);
    }
    // Only for element types made of floats alone, so no padding byte is read.
    template <typename T>
    void Floats(const std::vector<T>& items) {
        // The length goes in first, so an item moving from the end of one list to the start of the
        // next changes the bytes hashed.
        Value(items.size());
        Bytes(items.data(), items.size() * sizeof(T));
    }
};
}  // namespace

std::uint64_t FrameSignature(int drawableWidth, int drawableHeight, const CameraView* camera,
                             const WorldDrawList& world, const UiGeometry& ui) {
    Fnv h;
    h.Value(drawableWidth);
    h.Value(drawableHeight);
    const bool hasCamera = camera != nullptr;
    h.Value(hasCamera);
    if (hasCamera) {
        h.Value(camera->viewProjection.m);
        h.Value(camera->position);
    }
    h.Value(world.batches.size());
    for (const MeshBatch& batch : world.batches) {
        h.Value(batch.meshKey);
        h.Value(batch.mirrored);
        h.Value(batch.castsShadow);
        h.Floats(batch.instances);
    }
    h.Value(world.transparent.size());
    for (const TransparentInstance& t : world.transparent) {
        h.Value(t.meshKey);
        h.Value(t.mirrored);
        h.Value(t.depth);
        h.Value(t.instance);
    }
    h.Floats(world.particles);
    h.Floats(world.lines);
    h.Floats(ui.vertices);
    return h.value;
}
