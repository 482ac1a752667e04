// A collider's shape set anew on the component is what the world uses from its next sync on, for
// a static collider and for a part of a body alike.

#include "PhysicsScene.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"

#include <string>

namespace {
// The two callbacks must name the same collider type: change looks up with GetComponent what add
// created, and dereferences it unchecked.
struct ShapeChange : TableCase {
    Collider& (*add)(GameObject&);
    void (*change)(GameObject&);
    // It has to lie outside the old shape and inside the new one. A box 3 wide reaches x = 1.5, so
    // 1.2 qualifies.
    float probeX;  // a ray straight down at this x meets the collider only after the change
};

class ShapeChangeTest : public PhysicsTest, public ::testing::WithParamInterface<std::tuple<ShapeChange, bool>> {};

// The ray runs from y = 5 to y = -5. Comparing the address means a hit on some other collider does
// not count.
bool Meets(const Collider& c, float x) {
    RaycastHit hit;
    return Physics::Raycast(Vector3{x, 5.0f, 0.0f}, Vector3{0.0f, -1.0f, 0.0f}, hit, 10.0f) && hit.collider == &c;
}

TEST_P(ShapeChangeTest, TheWorldUsesTheNewShapeFromTheNextStep) {
    const auto& [c, onBody] = GetParam();
    Collider* collider = nullptr;
    Load([&](Scene& s) {
        GameObject& g = s.CreateGameObject("thing");
        collider = &c.add(g);
        if (onBody) {
            // Kinematic, so gravity cannot move it between the two probes and only the shape
            // differs.
            g.AddComponent<Rigidbody>().SetIsKinematic(true);
        }
    });
    PhysicsStep();
    // The miss shows that the later hit comes from the change; the hit at x = 0 shows that the
    // collider was already in the world, so the miss was not for want of one.
    ASSERT_FALSE(Meets(*collider, c.probeX)) << c.what;
    ASSERT_TRUE(Meets(*collider, 0.0f)) << c.what;
    // Only a field is written here; nothing tells the world, so the next step has to notice by
    // itself.
    c.change(Find("thing"));
    PhysicsStep();
    EXPECT_TRUE(Meets(*collider, c.probeX)) << c.what;
}

// Six shape changes, each run static and on a body: twelve tests.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShapeChangeTest,
    ::testing::Combine(
        ::testing::Values(
            ShapeChange{"sphere radius", [](GameObject& g) -> Collider& { return g.AddComponent<SphereCollider>(); },
                        [](GameObject& g) { g.GetComponent<SphereCollider>()->radius = 1.0f; }, 0.8f},
            ShapeChange{"sphere centre", [](GameObject& g) -> Collider& { return g.AddComponent<SphereCollider>(); },
                        [](GameObject& g) { g.GetComponent<SphereCollider>()->center = {0.3f, 0.0f, 0.0f}; }, 0.7f},
            ShapeChange{"box size", [](GameObject& g) -> Collider& { return g.AddComponent<BoxCollider>(); },
                        [](GameObject& g) { g.GetComponent<BoxCollider>()->size = {3.0f, 1.0f, 1.0f}; }, 1.2f},
            ShapeChange{"capsule radius", [](GameObject& g) -> Collider& { return g.AddComponent<CapsuleCollider>(); },
                        [](GameObject& g) { g.GetComponent<CapsuleCollider>()->radius = 1.0f; }, 0.8f},
            ShapeChange{"capsule direction",
                        [](GameObject& g) -> Collider& { return g.AddComponent<CapsuleCollider>(); },
                        [](GameObject& g) { g.GetComponent<CapsuleCollider>()->direction = 0; }, 0.8f},
            ShapeChange{"capsule height", [](GameObject& g) -> Collider& {
                            CapsuleCollider& cap = g.AddComponent<CapsuleCollider>();
                            // Laid along x before the first step, so that the height counts along
                            // the probe's axis: 4 high reaches x = 2, past 1.6.
                            cap.direction = 0;
                            return cap;
                        },
                        [](GameObject& g) { g.GetComponent<CapsuleCollider>()->height = 4.0f; }, 1.6f}),
        ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<ShapeChange, bool>>& info) {
        // The suffix keeps the names unique, as gtest demands, since each case runs twice.
        return CaseName(std::get<0>(info.param).what) + (std::get<1>(info.param) ? "_on_a_body" : "_static");
    });
}  // namespace
