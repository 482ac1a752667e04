/*
 * Casts rays and overlap spheres into small fixed scenes and compares what they find with
 * positions worked out by hand. The earlier tests share one row of four targets along z that
 * differ in layer and trigger flag, so the mask, the trigger setting and the distance decide who
 * is hit first. The queries are static calls that work on the scene loaded by the fixture, often
 * without a frame in between, so changes to objects must show at once. The later tests build their
 * own scenes for overlaps, explosion forces and scaled colliders.
 */
#include "PhysicsScene.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

#include <algorithm>
#include <array>

namespace {
// A row of targets along +z: a box at z 5 on "Ground", a trigger sphere at z 10 on "Default", a
// capsule at z 15 on "Ignore Raycast" and a box at z 20 on "Wool".
void BuildRow(Scene& s) {
    GameObject& near = s.CreateGameObject("near");
    near.layer = LayerMask::NameToLayer("Ground");
    near.transform().SetPosition({0.0f, 0.0f, 5.0f});
    // A box is 1 wide by default, so its front face is at 5 - 0.5 = 4.5.
    near.AddComponent<BoxCollider>();
    GameObject& trig = s.CreateGameObject("trigger");
    trig.transform().SetPosition({0.0f, 0.0f, 10.0f});
    auto& sphere = trig.AddComponent<SphereCollider>();
    sphere.isTrigger = true;
    GameObject& hidden = s.CreateGameObject("hidden");
    hidden.layer = LayerMask::NameToLayer("Ignore Raycast");
    hidden.transform().SetPosition({0.0f, 0.0f, 15.0f});
    // Lies across the row, so the ray meets its side: 15 minus a radius of 0.5 gives 14.5.
    hidden.AddComponent<CapsuleCollider>().direction = 0;
    GameObject& far = s.CreateGameObject("far");
    far.layer = LayerMask::NameToLayer("Wool");
    far.transform().SetPosition({0.0f, 0.0f, 20.0f});
    // Half of 2 in front of z 20 puts the face at 19.
    far.AddComponent<BoxCollider>().size = {2.0f, 2.0f, 2.0f};
}

struct RayCase : TableCase {
    float maxDistance;
    int mask;
    QueryTriggerInteraction triggers;
    const char* expected;  // "" for no hit
    float distance;
};
}  // namespace

class RaycastTest : public PhysicsTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastTest, HonoursDistanceMaskAndTriggers) {
    const RayCase c = GetParam();
    Load(BuildRow);
    RaycastHit hit;
    // The direction has length 3, yet distances are expected in world units, 4.5 and not 1.5. The
    // query must therefore normalise it before it applies the limit.
    const bool any = Physics::Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 3.0f}, hit, c.maxDistance, c.mask, c.triggers);
    if (std::string(c.expected).empty()) {
        EXPECT_FALSE(any) << c.what << " hit " << (any ? hit.collider->name() : "");
        return;
    }
    ASSERT_TRUE(any) << c.what;
    EXPECT_EQ(hit.collider->name(), c.expected) << c.what;
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.what;
    EXPECT_NEAR(hit.point.z, c.distance, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    EXPECT_EQ(hit.transform, &hit.collider->transform());
}

namespace {
const int Everything = Physics::AllLayers;
// Computed before main runs, so the name table must already answer then. Were "Ground" unknown,
// the mask would be ~0 and would leave nothing out.
const int NotGround = ~LayerMask::GetMask({"Ground"});
const auto Use = QueryTriggerInteraction::UseGlobal;
const auto Ignore = QueryTriggerInteraction::Ignore;
const auto Collide = QueryTriggerInteraction::Collide;
// Leaves out Ignore Raycast, which NotGround still contains; cases that join the two with & drop
// both layers.
const int Defaults = Physics::DefaultRaycastLayers;
}  // namespace

// The face of near is at 4.5, so limits of 4.49 and 4.51 bracket it. With Ground masked out,
// UseGlobal gives the trigger sphere at 10 - 0.5 = 9.5. Ignoring triggers moves on to hidden at
// 14.5 or, where its layer is masked out too, to far at 20 - 1 = 19.
INSTANTIATE_TEST_SUITE_P(
    Cases, RaycastTest,
    ::testing::Values(RayCase{"first in line", 100.0f, Defaults, Use, "near", 4.5f},
                      RayCase{"just short of it", 4.49f, Defaults, Use, "", 0.0f},
                      RayCase{"just reaching it", 4.51f, Defaults, Use, "near", 4.5f},
                      RayCase{"its layer masked out: the trigger next", 100.0f, NotGround & Defaults, Use, "trigger", 9.5f},
                      RayCase{"triggers asked for", 100.0f, NotGround & Defaults, Collide, "trigger", 9.5f},
                      RayCase{"triggers ignored, Ignore Raycast skipped", 100.0f, NotGround & Defaults, Ignore, "far", 19.0f},
                      RayCase{"Ignore Raycast reached when in the mask", 100.0f, NotGround, Ignore, "hidden", 14.5f},
                      RayCase{"only Ignore Raycast", 100.0f, Physics::IgnoreRaycastLayer, Use, "hidden", 14.5f},
                      RayCase{"no distance limit", Physics::Infinity, LayerMask::GetMask({"Wool"}), Use, "far", 19.0f},
                      RayCase{"empty mask", 100.0f, 0, Use, "", 0.0f}),
    CaseNames());

TEST_F(PhysicsTest, GlobalTriggerSettingDecidesForUseGlobal) {
    Load(BuildRow);
    const int mask = NotGround & Defaults;
    RaycastHit hit;
    // The setting is static and outlives this test. It is put back before the checks, because
    // other tests expect UseGlobal to hit triggers.
    Physics::SetQueriesHitTriggers(false);
    const bool any = Physics::Raycast({0.0f, 0.0f, 0.0f}, Vector3::forward(), hit, 100.0f, mask);
    const std::string withoutTriggers = any ? hit.collider->name() : "";
    const size_t overlapWithout = Physics::OverlapSphere({0.0f, 0.0f, 10.0f}, 0.1f).size();
    Physics::SetQueriesHitTriggers(true);
    EXPECT_EQ(withoutTriggers, "far");
    EXPECT_EQ(overlapWithout, 0u);
    EXPECT_EQ(Physics::OverlapSphere({0.0f, 0.0f, 10.0f}, 0.1f).size(), 1u);
    // An explicit Ignore wins over the global setting, which is true again here.
    EXPECT_TRUE(Physics::OverlapSphere({0.0f, 0.0f, 10.0f}, 0.1f, Everything, Ignore).empty());
}

TEST_F(PhysicsTest, RayFromInsideAColliderPassesItAndAllHitsComeNearestFirst) {
    Load(BuildRow);
    // Starts at the centre of near, which must not be reported, so the next target answers.
    const Ray ray{{0.0f, 0.0f, 5.0f}, {0.0f, 0.0f, 1.0f}};
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit, 100.0f, Everything));
    EXPECT_EQ(hit.collider->name(), "trigger");
    const auto all = Physics::RaycastAll({{0.0f, 0.0f, -1.0f}, {0.0f, 0.0f, 1.0f}}, 100.0f, Everything);
    std::vector<std::string> names;
    for (const auto& h : all) {
        names.push_back(h.collider->name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"near", "trigger", "hidden", "far"}));
    // A zero direction cannot be normalised; the answer is a plain miss.
    EXPECT_FALSE(Physics::Raycast({0.0f, 0.0f, 0.0f}, Vector3::zero(), 100.0f));
}

TEST_F(PhysicsTest, DisabledOrInactiveCollidersAreInvisibleToQueries) {
    Load(BuildRow);
    auto first = [] {
        RaycastHit hit;
        return Physics::Raycast({0.0f, 0.0f, 0.0f}, Vector3::forward(), hit, 100.0f) ? hit.collider->name()
                                                                                     : std::string("-");
    };
    EXPECT_EQ(first(), "near");
    // No frame is run between a change and the next query, so leaving and entering the world must
    // take effect at once.
    Find("near").GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(first(), "trigger");
    EXPECT_TRUE(Physics::OverlapSphere({0.0f, 0.0f, 5.0f}, 0.6f).empty());
    Find("trigger").SetActive(false);
    // Hidden at 15 is passed over, as the default mask leaves out its layer.
    EXPECT_EQ(first(), "far");
    Find("near").GetComponent<BoxCollider>()->SetEnabled(true);
    EXPECT_EQ(first(), "near");
    EXPECT_EQ(Physics::OverlapSphere({0.0f, 0.0f, 5.0f}, 0.6f).size(), 1u);
}

TEST_F(PhysicsTest, QueriesSeeCollidersMovedByCode) {
    Load(BuildRow);
    engine.Step();
    // Near moves behind all the others without a step. With all layers and no triggers, the order
    // is now hidden at 15, far at 20, near at 30.
    Find("near").transform().SetPosition({0.0f, 0.0f, 30.0f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.0f, 0.0f, 0.0f}, Vector3::forward(), hit, 100.0f, Physics::AllLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->name(), "hidden");
    Find("near").transform().SetPosition({0.0f, 0.0f, 2.0f});
    engine.scene().physics().SyncTransforms();
    ASSERT_TRUE(Physics::Raycast({0.0f, 0.0f, 0.0f}, Vector3::forward(), hit, 100.0f));
    EXPECT_EQ(hit.collider->name(), "near");
    EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
}

TEST_F(PhysicsTest, OverlapSphereFindsExactlyTheCollidersWithinTheRadius) {
    // A grid of small spheres and boxes, some of them on another layer, one of them a trigger.
    struct Placed {
        std::string name;
        Vector3 at;
        float reach;  // centre to the nearest surface point from the query centre is |at| - reach
        bool wool;
    };
    std::vector<Placed> placed;
    Load([&](Scene& s) {
        for (int x = -4; x <= 4; ++x) {
            for (int z = -4; z <= 4; ++z) {
                const Vector3 at{static_cast<float>(x) * 0.5f, 0.0f, static_cast<float>(z) * 0.5f};
                const std::string name = "p" + std::to_string(x) + "_" + std::to_string(z);
                GameObject& g = s.CreateGameObject(name);
                g.transform().SetPosition(at);
                // For negative sums % gives 0, -1 or -2, so comparing with 0 picks every third sum
                // on both sides of zero. That puts 27 of the 81 spheres on Wool.
                const bool wool = (x + z) % 3 == 0;
                g.layer = wool ? LayerMask::NameToLayer("Wool") : 0;
                g.AddComponent<SphereCollider>().radius = 0.1f;
                placed.push_back({name, at, 0.1f, wool});
            }
        }
    });
    const Vector3 centre{0.3f, 0.0f, -0.2f};
    const float radius = 1.05f;
    for (const int mask : {Physics::AllLayers, LayerMask::GetMask({"Wool"})}) {
        std::vector<std::string> expected;
        for (const auto& p : placed) {
            const bool inMask = mask == Physics::AllLayers || p.wool;
            // A sphere counts as soon as its surface is reached: p2_-2 at (1, 0, -1) is 1.063 from
            // the centre, beyond 1.05 but within 1.05 + 0.1. In all, 16 spheres qualify, 6 of them
            // on Wool.
            if (inMask && Vector3::Distance(p.at, centre) <= radius + p.reach) {
                expected.push_back(p.name);
            }
        }
        std::vector<std::string> found;
        for (Collider* c : Physics::OverlapSphere(centre, radius, mask)) {
            found.push_back(c->name());
        }
        EXPECT_EQ(found, expected);  // also in the order they entered the world

        std::array<Collider*, 64> buffer{};
        const int n = Physics::OverlapSphereNonAlloc(centre, radius, buffer, mask);
        ASSERT_EQ(n, static_cast<int>(expected.size()));
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(buffer[static_cast<size_t>(i)]->name(), expected[static_cast<size_t>(i)]);
        }
        std::array<Collider*, 3> small{};
        // With 16 or 6 matches and room for 3, the call fills the array and returns 3, not the
        // number of matches.
        EXPECT_EQ(Physics::OverlapSphereNonAlloc(centre, radius, small, mask), 3);
        EXPECT_EQ(small[0]->name(), expected[0]);
    }
}

TEST_F(PhysicsTest, ExplosionPushesNearBodiesAwayAndUpAndLeavesFarOnesAlone) {
    Load([&](Scene& s) {
        for (const auto& [name, at] : std::vector<std::pair<std::string, Vector3>>{
                 {"atCentre", {0.0f, 0.0f, 0.0f}}, {"near", {0.5f, 0.0f, 0.0f}}, {"edge", {0.0f, 0.0f, -0.9f}},
                 {"far", {2.0f, 0.0f, 0.0f}}}) {
            GameObject& g = AddBall(s, name, at, 0.1f);
            g.GetComponent<Rigidbody>()->SetUseGravity(false);
        }
    });
    for (Collider* c : Physics::OverlapSphere(Vector3::zero(), 1.0f)) {
        if (Rigidbody* rb = c->attachedRigidbody()) {
            // The default mode is a continuous force, so nothing moves until the step. 200 for
            // 0.02 s on the default 1 kg gives a speed of 4 at most.
            rb->AddExplosionForce(200.0f, Vector3::zero(), 1.0f, 15.0f);
        }
    }
    // Far is not in the overlap, so it is pushed directly: at 2 it is outside the radius of 1 and
    // must get nothing.
    Find("far").GetComponent<Rigidbody>()->AddExplosionForce(200.0f, Vector3::zero(), 1.0f, 15.0f);
    PhysicsStep();
    const Vector3 centre = Find("atCentre").GetComponent<Rigidbody>()->velocity();
    EXPECT_NEAR(centre.y, 200.0f * 0.02f, 1e-3f);  // full force, straight up
    const Vector3 near = Find("near").GetComponent<Rigidbody>()->velocity();
    EXPECT_GT(near.x, 0.0f);
    EXPECT_GT(near.y, near.x);  // the lowered centre lifts it
    // The strength falls off with the real distance, 1 - 0.5 / 1 = 0.5, while the direction comes
    // from a centre lowered by 15. So the speed is 2, nearly all of it upward.
    EXPECT_NEAR(near.Magnitude(), 200.0f * 0.5f * 0.02f, 1e-3f);
    const Vector3 edge = Find("edge").GetComponent<Rigidbody>()->velocity();
    EXPECT_LT(edge.z, 0.0f);
    // At 0.9 from the centre a tenth of the force is left: a speed of 0.4.
    EXPECT_NEAR(edge.Magnitude(), 200.0f * 0.1f * 0.02f, 1e-3f);
    EXPECT_EQ(Find("far").GetComponent<Rigidbody>()->velocity(), Vector3::zero());

    Rigidbody& far = *Find("far").GetComponent<Rigidbody>();
    far.AddExplosionForce(10.0f, Vector3::zero(), 0.0f, 0.0f, ForceMode::Impulse);  // radius 0: full force
    EXPECT_NEAR(far.velocity().x, 10.0f, 1e-4f);
}

TEST_F(PhysicsTest, CollidersScaleWithTheirObject) {
    Load([&](Scene& s) {
        GameObject& parent = s.CreateGameObject("parent");
        parent.transform().SetLocalScale({2.0f, 1.0f, 1.0f});
        GameObject& ball = s.CreateGameObject("ball", &parent.transform());
        ball.transform().SetLocalScale({1.0f, 3.0f, -1.0f});
        ball.AddComponent<SphereCollider>().radius = 0.5f;  // largest axis: 3
        GameObject& box = s.CreateGameObject("box", &parent.transform());
        box.transform().SetLocalPosition({5.0f, 0.0f, 0.0f});  // at x 10 in the world
        box.AddComponent<BoxCollider>().center = {0.0f, 1.0f, 0.0f};
    });
    EXPECT_NEAR(Find("ball").GetComponent<SphereCollider>()->bounds().extents.x, 1.5f, 1e-5f);
    const Bounds b = Find("box").GetComponent<BoxCollider>()->bounds();
    EXPECT_NEAR(b.center.x, 10.0f, 1e-5f);
    EXPECT_NEAR(b.center.y, 1.0f, 1e-5f);
    // The parent doubles x alone: the box is 2 wide and 1 high, centred 1 above its object.
    EXPECT_NEAR(b.extents.x, 1.0f, 1e-5f);
    EXPECT_NEAR(b.extents.y, 0.5f, 1e-5f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.0f, 10.0f, 0.0f}, Vector3::down(), hit));
    // This is the top of the ball at the origin; the box spans x 9 to 11 and is not under this
    // ray.
    EXPECT_NEAR(hit.point.y, 1.5f, 1e-4f);
    // The box ends at x 11: 0.2 away is within the radius of 0.25, 0.3 is not.
    EXPECT_EQ(Physics::OverlapSphere({11.2f, 1.0f, 0.0f}, 0.25f).size(), 1u);
    EXPECT_TRUE(Physics::OverlapSphere({11.3f, 1.0f, 0.0f}, 0.25f).empty());
}
