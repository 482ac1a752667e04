/*
 * Checks how bodies move: what the force modes do to the velocity, gravity and drag, frozen axes,
 * kinematic bodies, and what happens when an object leaves the world, returns or has its transform
 * written. A test builds its scene, acts on the bodies, runs steps or frames, then reads back
 * transforms and velocities. Data flows both ways: a step writes the transform, and a transform
 * written by code moves the body. Expected numbers rest on a step of 0.02 s, gravity of 9.81 and a
 * default mass of 1 kg.
 */
#include "PhysicsScene.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"

#include <cmath>
#include <string>

namespace {
// Must equal the step length in PhysicsStep, since expected velocities are computed from it.
constexpr float Step = 0.02f;

struct ForceCase : TableCase {
    ForceMode mode;
    float mass;
    float expectedVz;  // after one step of a push of 8 along z, gravity off
};

class ForceModeTest : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};
}  // namespace

TEST_P(ForceModeTest, OneStepGivesTheVelocityOfTheMode) {
    const ForceCase c = GetParam();
    Load([&](Scene& s) {
        GameObject& ball = AddBall(s, "ball", {0.0f, 5.0f, 0.0f});
        auto& rb = *ball.GetComponent<Rigidbody>();
        rb.SetMass(c.mass);
        rb.SetUseGravity(false);
    });
    Rigidbody& rb = *Find("ball").GetComponent<Rigidbody>();
    rb.AddForce({0.0f, 0.0f, 8.0f}, c.mode);
    // The velocity is updated before the position, so even a plain force moves the body in its
    // first step: 0.16 * 0.02 = 0.0032.
    PhysicsStep();
    EXPECT_NEAR(rb.velocity().z, c.expectedVz, 1e-4f);
    EXPECT_NEAR(rb.velocity().y, 0.0f, 1e-6f);
    // The body moved by that velocity over the step.
    EXPECT_NEAR(Find("ball").transform().position().z, c.expectedVz * Step, 1e-4f);
}

// Impulse and Force are divided by the mass, VelocityChange and Acceleration are not. Force and
// Acceleration are also multiplied by the step: 8 / 4 * 0.02 = 0.04 for a force on 4 kg.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{"impulse on 1 kg", ForceMode::Impulse, 1.0f, 8.0f},
                                           ForceCase{"impulse on 4 kg", ForceMode::Impulse, 4.0f, 2.0f},
                                           ForceCase{"velocity change on 1 kg", ForceMode::VelocityChange, 1.0f, 8.0f},
                                           ForceCase{"velocity change on 4 kg", ForceMode::VelocityChange, 4.0f, 8.0f},
                                           ForceCase{"force on 1 kg", ForceMode::Force, 1.0f, 8.0f * Step},
                                           ForceCase{"force on 4 kg", ForceMode::Force, 4.0f, 2.0f * Step},
                                           ForceCase{"acceleration on 4 kg", ForceMode::Acceleration, 4.0f, 8.0f * Step}),
                         CaseNames());

TEST_F(PhysicsTest, GravityPullsAndDragSlows) {
    Load([&](Scene& s) {
        AddBall(s, "free", {0.0f, 50.0f, 0.0f});
        GameObject& slow = AddBall(s, "dragged", {5.0f, 50.0f, 0.0f});
        slow.GetComponent<Rigidbody>()->SetDrag(1.0f);
        GameObject& floating = AddBall(s, "floating", {10.0f, 50.0f, 0.0f});
        floating.GetComponent<Rigidbody>()->SetUseGravity(false);
    });
    // 50 steps make one second, so the free ball ends at 9.81, and drag leaves about 9.81 * (1 -
    // 1/e) = 6.2.
    PhysicsSteps(50);
    const float vFree = Find("free").GetComponent<Rigidbody>()->velocity().y;
    EXPECT_NEAR(vFree, -9.81f, 1e-3f);
    const float vDragged = Find("dragged").GetComponent<Rigidbody>()->velocity().y;
    EXPECT_LT(vDragged, -5.0f);
    EXPECT_GT(vDragged, -7.0f);  // a drag of 1 takes about a third off in a second of falling
    EXPECT_EQ(Find("floating").transform().position().y, 50.0f);
}

TEST_F(PhysicsTest, FrozenAxesStayPut) {
    Load([&](Scene& s) {
        GameObject& free = s.CreateGameObject("free");
        free.transform().SetPosition({0.0f, 3.0f, 0.0f});
        free.AddComponent<BoxCollider>();
        free.AddComponent<Rigidbody>().SetUseGravity(false);
        GameObject& locked = s.CreateGameObject("locked");
        locked.transform().SetPosition({5.0f, 3.0f, 0.0f});
        // A start away from identity shows that freezing keeps the rotation it finds.
        locked.transform().SetEulerAngles({0.0f, 30.0f, 0.0f});
        locked.AddComponent<BoxCollider>();
        auto& rb = locked.AddComponent<Rigidbody>();
        rb.SetUseGravity(false);
        // The frozen x is the world's, not that of the turned object: the push along x and z below
        // may move it in z alone.
        rb.SetConstraints(RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionX);
    });
    for (const char* name : {"free", "locked"}) {
        Rigidbody& rb = *Find(name).GetComponent<Rigidbody>();
        rb.AddTorque({3.0f, 2.0f, 1.0f}, ForceMode::Impulse);
        rb.AddForceAtPosition({4.0f, 0.0f, 4.0f}, rb.position() + Vector3{0.5f, 0.5f, 0.0f}, ForceMode::Impulse);
    }
    const Quaternion lockedStart = Find("locked").transform().rotation();
    engine.RunFor(1.0);
    EXPECT_GT(Quaternion::Angle(Quaternion::identity(), Find("free").transform().rotation()), 10.0f);
    EXPECT_NE(Find("free").transform().position().x, 0.0f);
    const Transform& locked = Find("locked").transform();
    EXPECT_LT(Quaternion::Angle(lockedStart, locked.rotation()), 0.01f);
    // Compared exactly: a frozen axis must not drift at all, while the pushed z goes well past 1.
    EXPECT_EQ(locked.position().x, 5.0f);
    EXPECT_GT(locked.position().z, 1.0f);
    EXPECT_EQ(Find("locked").GetComponent<Rigidbody>()->angularVelocity(), Vector3::zero());
}

TEST_F(PhysicsTest, KinematicBodyHangsAndCarriesWhatLiesOnIt) {
    Load([&](Scene& s) {
        GameObject& lift = s.CreateGameObject("lift");
        lift.transform().SetPosition({0.0f, 2.0f, 0.0f});
        lift.AddComponent<BoxCollider>().size = {4.0f, 0.5f, 4.0f};
        lift.AddComponent<Rigidbody>().SetIsKinematic(true);
        // The lift's top is at 2 + 0.25 and the ball's radius is 0.5, so at 2.75 it starts just
        // resting.
        AddBall(s, "ball", {0.0f, 2.75f, 0.0f});
    });
    Rigidbody& lift = *Find("lift").GetComponent<Rigidbody>();
    lift.SetVelocity({0.0f, 100.0f, 0.0f});  // ignored: the transform drives a kinematic body
    lift.AddForce({0.0f, 1000.0f, 0.0f}, ForceMode::Impulse);
    engine.RunFor(1.0);
    EXPECT_EQ(Find("lift").transform().position().y, 2.0f);
    const float restingY = Find("ball").transform().position().y;
    EXPECT_NEAR(restingY, 2.75f, 0.05f);

    // Raise the lift a little each frame: the ball rides up with it.
    for (int i = 0; i < 60; ++i) {
        // 60 moves of 0.02 raise it by 1.2, from 2 to 3.2. MovePosition carries what lies on top,
        // where a written transform jumps.
        lift.MovePosition(lift.position() + Vector3{0.0f, 0.02f, 0.0f});
        engine.Step();
    }
    EXPECT_NEAR(Find("lift").transform().position().y, 3.2f, 1e-4f);
    EXPECT_NEAR(Find("ball").transform().position().y, restingY + 1.2f, 0.1f);
    EXPECT_GT(Find("ball").GetComponent<Rigidbody>()->velocity().y, 0.5f);

    // Its transform written: there at once, without a sweep that would fling the ball.
    Find("lift").transform().SetPosition({10.0f, 3.2f, 0.0f});
    PhysicsStep();
    EXPECT_EQ(lift.position(), (Vector3{10.0f, 3.2f, 0.0f}));
    // A jump counts as no motion, so it has no speed to hand to the ball; the ball may keep the
    // rise it had.
    EXPECT_EQ(lift.velocity(), Vector3::zero());
    const Vector3 ball = Find("ball").GetComponent<Rigidbody>()->velocity();
    EXPECT_LT(std::fabs(ball.x), 0.01f);
    EXPECT_LT(ball.y, 2.0f);
}

TEST_F(PhysicsTest, SwitchingKinematicLeavesTheBodyAtRest) {
    Load([&](Scene& s) { AddBall(s, "fruit", {0.0f, 5.0f, 0.0f}); });
    Rigidbody& rb = *Find("fruit").GetComponent<Rigidbody>();
    PhysicsSteps(10);
    // Ten steps of falling give about -1.96, so there is a real speed to lose when the body turns
    // kinematic.
    ASSERT_LT(rb.velocity().y, -1.0f);
    rb.SetIsKinematic(true);
    EXPECT_EQ(rb.velocity(), Vector3::zero());
    const float heldAt = Find("fruit").transform().position().y;
    PhysicsSteps(10);
    EXPECT_EQ(Find("fruit").transform().position().y, heldAt);
    rb.SetIsKinematic(false);
    // The old fall speed must not come back with the switch.
    EXPECT_EQ(rb.velocity(), Vector3::zero());
    rb.AddForce({0.0f, 7.5f, 0.0f}, ForceMode::Impulse);
    EXPECT_NEAR(rb.velocity().y, 7.5f, 1e-5f);
}

TEST_F(PhysicsTest, DeactivatedBodyLeavesTheWorldAndComesBackWhereItsTransformIs) {
    Load([&](Scene& s) {
        AddGround(s);
        AddBall(s, "ball", {0.0f, 3.0f, 0.0f});
        AddBall(s, "other", {3.0f, 0.5f, 0.0f});
    });
    GameObject& ball = Find("ball");
    PhysicsSteps(20);
    ball.SetActive(false);
    // Just the other ball is left: the ground has a collider but no Rigidbody and is not counted.
    EXPECT_EQ(engine.scene().physics().BodyCount(), 1);
    // Forces while away are lost; a velocity written while away is the one it comes back with.
    ball.GetComponent<Rigidbody>()->AddForce({0.0f, 100.0f, 0.0f}, ForceMode::Impulse);
    const float yAway = ball.transform().position().y;
    PhysicsSteps(20);
    EXPECT_EQ(ball.transform().position().y, yAway);

    ball.transform().SetPosition({-4.0f, 6.0f, 1.0f});
    ball.SetActive(true);
    Rigidbody& rb = *ball.GetComponent<Rigidbody>();
    // Neither the fall speed from before nor the lost impulse survives, and the position is taken
    // from the transform before a step runs.
    EXPECT_EQ(rb.velocity(), Vector3::zero());
    EXPECT_EQ(rb.position(), (Vector3{-4.0f, 6.0f, 1.0f}));
    PhysicsSteps(5);
    EXPECT_LT(ball.transform().position().y, 6.0f);
    EXPECT_EQ(ball.transform().position().x, -4.0f);

    ball.SetActive(false);
    rb.SetVelocity({1.0f, 0.0f, 0.0f});
    ball.SetActive(true);
    EXPECT_EQ(rb.velocity(), (Vector3{1.0f, 0.0f, 0.0f}));
}

TEST_F(PhysicsTest, WritingTheTransformOfADynamicBodyMovesIt) {
    Load([&](Scene& s) {
        AddGround(s);
        AddBall(s, "veg", {0.0f, 0.5f, 0.0f});
    });
    PhysicsSteps(5);
    // A drag holds the body in the air, every frame, with its speed kept at zero.
    for (int i = 0; i < 30; ++i) {
        Find("veg").transform().SetPosition({2.0f, 0.5f + 1.0f, 3.0f});
        // Without this the fall speed would build up from frame to frame. With it, a step sinks
        // the body by about 9.81 * 0.02 * 0.02 = 0.004 before the next write, within the 0.02
        // allowed below.
        Find("veg").GetComponent<Rigidbody>()->SetVelocity(Vector3::zero());
        engine.Step();
    }
    const Vector3 held = Find("veg").transform().position();
    EXPECT_NEAR(held.x, 2.0f, 1e-4f);
    EXPECT_NEAR(held.z, 3.0f, 1e-4f);
    EXPECT_NEAR(held.y, 1.5f, 0.02f);
    engine.RunFor(1.0);
    EXPECT_NEAR(Find("veg").transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(Find("veg").transform().position().x, 2.0f, 1e-3f);
}

TEST_F(PhysicsTest, BodyAddedToAStaticColliderMakesItFall) {
    Load([&](Scene& s) {
        GameObject& sheep = s.CreateGameObject("sheep");
        sheep.transform().SetPosition({0.0f, 3.0f, 0.0f});
        GameObject& wool = s.CreateGameObject("wool", &sheep.transform());
        wool.transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
        wool.AddComponent<SphereCollider>().radius = 0.2f;
    });
    GameObject& wool = Find("wool");
    PhysicsSteps(10);
    // Neither it nor its parent has a Rigidbody: the collider is static and gravity leaves it
    // alone.
    EXPECT_EQ(wool.transform().position().y, 3.0f);
    wool.transform().SetParent(nullptr);
    Rigidbody& rb = wool.AddComponent<Rigidbody>();
    rb.SetVelocity(Vector3::zero());
    // The existing collider must join the new body at once, before a step runs.
    EXPECT_EQ(wool.GetComponent<SphereCollider>()->attachedRigidbody(), &rb);
    engine.RunFor(1.0);
    // It falls about 4.9 in a second from y 3, and this scene has no ground to stop it.
    EXPECT_LT(wool.transform().position().y, 0.0f);
    rb.SetVelocity({0.0f, -1.0f, 0.0f});
    rb.SetConstraints(RigidbodyConstraints::FreezeRotation);
    PhysicsSteps(1);
    // Setting constraints must not lose the speed just written: -1 - 0.1962 = -1.1962.
    EXPECT_NEAR(rb.velocity().y, -1.0f - 9.81f * Step, 1e-4f);
    EXPECT_EQ(rb.angularVelocity(), Vector3::zero());
}

TEST_F(PhysicsTest, ChildCollidersArePartOfTheParentsBody) {
    Load([&](Scene& s) {
        AddGround(s);
        GameObject& cart = s.CreateGameObject("cart");
        cart.transform().SetPosition({0.0f, 2.0f, 0.0f});
        cart.AddComponent<Rigidbody>();
        // Cart, roof and wheel have a recorder each, so the journal tells whether an event went to
        // the body's object, to the part that touched or to the part that did not.
        cart.AddComponent<EventRecorder>(journal);
        // The roof comes first, so the part that touches is not the body's first.
        GameObject& roof = s.CreateGameObject("roof", &cart.transform());
        roof.transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
        roof.AddComponent<SphereCollider>().radius = 0.3f;
        roof.AddComponent<EventRecorder>(journal);
        GameObject& wheel = s.CreateGameObject("wheel", &cart.transform());
        wheel.transform().SetLocalPosition({0.0f, -0.5f, 0.0f});
        wheel.AddComponent<BoxCollider>().size = {2.0f, 0.4f, 1.0f};
        wheel.AddComponent<EventRecorder>(journal);
    });
    engine.RunFor(2.0);
    EXPECT_EQ(Find("wheel").GetComponent<BoxCollider>()->attachedRigidbody(), Find("cart").GetComponent<Rigidbody>());
    // The box rests on the ground; the cart's origin sits 0.5 above the box's centre.
    EXPECT_NEAR(Find("cart").transform().position().y, 0.2f + 0.5f, 0.03f);
    // One enter for a contact that lasts: while the box rests, later steps count as stay. The part
    // and its body's object both hear of it.
    EXPECT_EQ(journal.Count("wheel enter Ground"), 1);
    EXPECT_EQ(journal.Count("cart enter Ground"), 1);
    EXPECT_EQ(journal.Count("Ground enter wheel"), 0);  // the ground has no recorder
    EXPECT_EQ(journal.Count("roof enter Ground"), 0);   // the part that touches is the one told
    EXPECT_EQ(journal.Count("cart enter roof"), 0);     // parts of one body never meet
}

TEST_F(PhysicsTest, CapsuleStandsOnItsEnd) {
    Load([&](Scene& s) {
        AddGround(s);
        GameObject& c = s.CreateGameObject("capsule");
        c.transform().SetPosition({0.0f, 3.0f, 0.0f});
        c.transform().SetLocalScale({2.0f, 2.0f, 2.0f});
        auto& cap = c.AddComponent<CapsuleCollider>();
        cap.radius = 0.25f;
        cap.height = 2.0f;
        // Kept from turning, or it could tip over on its round end.
        c.AddComponent<Rigidbody>().SetConstraints(RigidbodyConstraints::FreezeRotation);
    });
    engine.RunFor(2.0);
    // Scaled by 2: 4 units from cap to cap, so the centre rests 2 above the ground.
    EXPECT_NEAR(Find("capsule").transform().position().y, 2.0f, 0.03f);
}

// More touching pairs than the world keeps ready-made: the rest still collide.
TEST_F(PhysicsTest, SixHundredBallsAllLandOnTheGround) {
    Load([&](Scene& s) {
        AddGround(s);
        for (int i = 0; i < 600; ++i) {
            // A grid 25 wide and 24 deep with a spacing of 1. At a radius of 0.4 the balls leave
            // 0.2 between them and touch the ground alone, one pair for each ball. The ground
            // reaches 20 from the centre, past the outermost balls at 12.
            AddBall(s, "ball" + std::to_string(i), {static_cast<float>(i % 25) - 12.0f, 1.0f,
                                                    static_cast<float>(i / 25) - 12.0f}, 0.4f);
        }
    });
    engine.RunFor(1.0);
    // Samples 17 balls; 37 shares no factor with 25, so they stand in different columns.
    for (int i = 0; i < 600; i += 37) {
        EXPECT_NEAR(Find("ball" + std::to_string(i)).transform().position().y, 0.4f, 0.02f) << i;
    }
}
