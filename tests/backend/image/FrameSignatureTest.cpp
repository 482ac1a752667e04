// The fingerprint that lets the window leave a still picture on screen: the same frame gives the
// same value, and anything a player could see change gives another.

#include "backend/image/FrameSignature.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {
// A small frame with one mesh copy and one UI quad, so that the changes below have an element to
// alter. Two frames built separately hold equal contents.
struct Frame {
    int width = 540;
    int height = 960;
    CameraView camera;
    WorldDrawList world;
    UiGeometry ui;

    Frame() {
        // The braces give every field a set value, so no leftover memory can reach the
        // fingerprint. The ones on the diagonal make the model an identity.
        MeshInstance copy{};
        copy.model[0] = copy.model[5] = copy.model[10] = 1.0f;
        copy.color[3] = 1.0f;
        world.BatchFor(0).instances.push_back(copy);
        UiVertex v{};
        v.color[3] = 1.0f;
        ui.vertices.assign(4, v);
    }
    std::uint64_t Signature() const { return FrameSignature(width, height, &camera, world, ui); }
};

TEST(FrameSignatureTest, TheSameFrameGivesTheSameValueAndEveryVisibleChangeAnother) {
    const Frame still;
    // The two frames keep their vectors in different memory, so the value has to come from the
    // contents and not from addresses.
    EXPECT_EQ(Frame().Signature(), still.Signature());

    const std::vector<std::pair<std::string, std::function<void(Frame&)>>> changes = {
        {"window resized", [](Frame& f) { f.width = 600; }},
        {"camera moved", [](Frame& f) { f.camera.position.x += 0.01f; f.camera.viewProjection.m[12] += 0.01f; }},
        {"a copy moved", [](Frame& f) { f.world.batches[0].instances[0].model[3] += 0.001f; }},
        {"a copy recoloured", [](Frame& f) { f.world.batches[0].instances[0].color[0] = 0.5f; }},
        {"a copy more", [](Frame& f) { f.world.batches[0].instances.push_back(f.world.batches[0].instances[0]); }},
        {"a particle", [](Frame& f) { f.world.particles.push_back(BillboardInstance{}); }},
        {"a UI vertex moved", [](Frame& f) { f.ui.vertices[2].position[1] += 1.0f; }},
        {"no camera", [](Frame& f) { f.camera = CameraView{}; f.camera.position.y = 5.0f; }},
    };
    // Every change is applied to a fresh frame, so one cannot hide or help another.
    for (const auto& [what, change] : changes) {
        Frame changed;
        change(changed);
        EXPECT_NE(changed.Signature(), still.Signature()) << what;
    }
    // Signature() passes a camera in every row of the table, so the null pointer is checked here
    // by a direct call.
    EXPECT_NE(FrameSignature(still.width, still.height, nullptr, still.world, still.ui), still.Signature())
        << "a frame without a camera";
}
}  // namespace
