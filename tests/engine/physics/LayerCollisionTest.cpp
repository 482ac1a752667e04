/*
 * Checks that a pair of layers can be told to ignore each other, and how far that setting reaches.
 * The setting lives in the scene's physics world, is made by the scene builder before any object
 * exists, works in both directions and goes away with the scene. The tests then step the world and
 * judge by where the bodies end up, by the journal's enter events and by whether a sleeper stays
 * asleep. Raycasts are not affected by it.
 */
#include "PhysicsScene.h"

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

namespace {
// `restsOnGround` is the expected outcome, written out for each case rather than worked out from
// `ignore` in the test.
struct LayerCase : TableCase {
    bool ignore;
    bool restsOnGround;
};

class LayerWorldTest : public PhysicsTest {
protected:
    // A ground on "Ground" and a ball on "Wool" dropped onto it; `ignore` set on the scene's world
    // as it is built, the way a scene builder does.
    void LoadBallOverGround(bool ignore) {
        // `ignore` is captured by value because the builder stays registered with the engine after
        // this function has returned.
        Load([this, ignore](Scene& s) {
            if (ignore) {
                s.physics().IgnoreLayerCollision(groundLayer, ballLayer);
            }
            GameObject& ground = s.CreateGameObject("Ground");
            ground.layer = groundLayer;
            ground.AddComponent<BoxCollider>().size = {10.0f, 1.0f, 10.0f};
            GameObject& ball = s.CreateGameObject("Ball");
            ball.layer = ballLayer;
            ball.transform().SetPosition({0.0f, 1.5f, 0.0f});
            ball.AddComponent<SphereCollider>().radius = 0.5f;
            ball.AddComponent<Rigidbody>();
            ball.AddComponent<EventRecorder>(journal);
        });
    }
    // Looked up while the fixture is constructed, so both numbers are ready before a test body
    // runs and the builder can read them through `this`.
    const int groundLayer = LayerMask::NameToLayer("Ground");
    const int ballLayer = LayerMask::NameToLayer("Wool");
};

class LayerCollisionTest : public LayerWorldTest, public ::testing::WithParamInterface<LayerCase> {};
}  // namespace

TEST_P(LayerCollisionTest, IgnoredLayersPassThroughButQueriesStillSeeBoth) {
    LoadBallOverGround(GetParam().ignore);
    PhysicsSteps(100);
    const float y = Find("Ball").transform().position().y;
    if (GetParam().restsOnGround) {
        // The ground's top is at y = 0.5 and the ball's radius is 0.5, so it rests at 1.0.
        EXPECT_NEAR(y, 1.0f, 0.05f);
        EXPECT_EQ(journal.Count("Ball enter Ground"), 1);
    } else {
        // 100 steps are 2 s, time for a free fall of almost 20 m, so -5 leaves plenty of room.
        EXPECT_LT(y, -5.0f);
        EXPECT_EQ(journal.Count("Ball enter Ground"), 0);
    }
    // The mask admits only the ground's layer, so the ball cannot be what the ray reports.
    EXPECT_TRUE(Physics::Raycast(Vector3{0.0f, 20.0f, 0.0f}, Vector3::down(), 30.0f, LayerMask::GetMask({"Ground"})));
}

INSTANTIATE_TEST_SUITE_P(Cases, LayerCollisionTest,
                         ::testing::Values(LayerCase{"collide", false, true}, LayerCase{"ignored", true, false}),
                         CaseNames());

// The setting is the scene's world's: the next scene loaded starts with every layer colliding.
TEST_F(LayerWorldTest, AnIgnoredPairEndsWithItsScene) {
    LoadBallOverGround(true);
    ASSERT_TRUE(engine.scene().physics().GetIgnoreLayerCollision(groundLayer, ballLayer));
    EXPECT_TRUE(engine.scene().physics().GetIgnoreLayerCollision(ballLayer, groundLayer)) << "both ways";
    LoadBallOverGround(false);
    EXPECT_FALSE(engine.scene().physics().GetIgnoreLayerCollision(groundLayer, ballLayer));
    PhysicsSteps(100);
    EXPECT_NEAR(Find("Ball").transform().position().y, 1.0f, 0.05f);
    // The first scene was never stepped, so this one event comes from the second.
    EXPECT_EQ(journal.Count("Ball enter Ground"), 1);
}

// A kinematic body sweeping through a deep sleeper (asleep out of the simulation) on a layer that
// passes through the sleeper's neither wakes nor moves it; on any other layer it pushes it away.
struct SweepCase : TableCase {
    bool ignore;
};

class SweepThroughSleeperTest : public LayerWorldTest, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(SweepThroughSleeperTest, OnlyABodyOnACollidingLayerWakesADeepSleeper) {
    const SweepCase c = GetParam();
    const int pusherLayer = LayerMask::NameToLayer("Sheep");
    Load([this, c, pusherLayer](Scene& s) {
        if (c.ignore) {
            s.physics().IgnoreLayerCollision(ballLayer, pusherLayer);
        }
        AddGround(s);
        AddBall(s, "sleeper", {0.0f, 0.5f, 0.0f}).layer = ballLayer;
        GameObject& pusher = s.CreateGameObject("pusher");
        pusher.layer = pusherLayer;
        pusher.transform().SetPosition({-2.0f, 0.5f, 0.0f});
        pusher.AddComponent<BoxCollider>();
        pusher.AddComponent<Rigidbody>().SetIsKinematic(true);
    });
    engine.RunFor(1.5);
    Rigidbody& sleeper = *Find("sleeper").GetComponent<Rigidbody>();
    // The rest of the test means nothing unless the ball is already asleep when the sweep starts.
    ASSERT_TRUE(sleeper.IsSleeping()) << c.what;
    Rigidbody& pusher = *Find("pusher").GetComponent<Rigidbody>();
    for (int i = 0; i < 100; ++i) {  // 2 m/s, from x = -2 to x = 2
        // Each target is built on the position reached in the last step, so every move needs its
        // own PhysicsStep before the next.
        pusher.MovePosition(pusher.position() + Vector3{0.04f, 0.0f, 0.0f});
        PhysicsStep();
        if (c.ignore) {
            // Checked on every step, since a ball that woke briefly could be asleep again by the
            // end.
            ASSERT_TRUE(sleeper.IsSleeping()) << c.what << ", step " << i;
        }
    }
    if (c.ignore) {
        EXPECT_NEAR(Find("sleeper").transform().position().x, 0.0f, 1e-4f) << c.what;
    } else {
        // The pusher's centre ends at x = 2, so a ball that was really pushed ahead of it is well
        // past 0.9.
        EXPECT_GT(Find("sleeper").transform().position().x, 0.9f) << c.what;
    }
}

// GoogleTest allows no spaces in the names of parameterised tests, so CaseNames cannot hand these
// texts on as they are.
INSTANTIATE_TEST_SUITE_P(Cases, SweepThroughSleeperTest,
                         ::testing::Values(SweepCase{"ignored layer", true}, SweepCase{"colliding layer", false}),
                         CaseNames());

// Layers outside 0..31 name no layer: setting them changes nothing, and they are never ignored.
TEST_F(LayerWorldTest, LayersOutOfRangeAreLeftAlone) {
    LoadBallOverGround(false);
    PhysicsWorld& world = engine.scene().physics();
    // A bad number is tried on either side of a valid layer, and then on both sides at once.
    world.IgnoreLayerCollision(-1, ballLayer);
    world.IgnoreLayerCollision(groundLayer, 32);
    world.IgnoreLayerCollision(40, 40);
    EXPECT_FALSE(world.GetIgnoreLayerCollision(-1, ballLayer));
    EXPECT_FALSE(world.GetIgnoreLayerCollision(groundLayer, 32));
    EXPECT_FALSE(world.GetIgnoreLayerCollision(40, 40));
    // Reads every layer against the two used above, because an index that wrapped round would mark
    // a real one: 32 would become 0, and -1 would become 31.
    for (int layer = 0; layer < 32; ++layer) {
        EXPECT_FALSE(world.GetIgnoreLayerCollision(groundLayer, layer)) << layer;
        EXPECT_FALSE(world.GetIgnoreLayerCollision(ballLayer, layer)) << layer;
    }
    PhysicsSteps(100);
    EXPECT_NEAR(Find("Ball").transform().position().y, 1.0f, 0.05f);
}
