/*
 * Drops a ball onto a ground box on another layer and checks how ignoring that layer pair changes
 * the outcome. LoadBallOverGround builds the scene and the tests step the physics, then judge by
 * the ball's height and the enter events in the journal. One parameterised test covers both
 * settings and a raycast against the ground. The other shows that the setting works in both
 * directions and is gone once a new scene is loaded.
 */
#include "PhysicsScene.h"

#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

namespace {
struct LayerCase {
    const char* name;
    bool ignore;
    bool restsOnGround;
};

class LayerWorldTest : public PhysicsTest {
protected:
    // A ground on "Ground" and a ball on "Wool" dropped onto it; `ignore` set on the scene's world
    // as it is built, the way a scene builder does.
    void LoadBallOverGround(bool ignore) {
        Load([this, ignore](Scene& s) {
            if (ignore) {
                // Set before either object exists, so the pair is ignored from the first physics
                // step.
                s.physics().IgnoreLayerCollision(groundLayer, ballLayer);
            }
            GameObject& ground = s.CreateGameObject("Ground");
            ground.layer = groundLayer;
            ground.AddComponent<BoxCollider>().size = {10.0f, 1.0f, 10.0f};
            GameObject& ball = s.CreateGameObject("Ball");
            ball.layer = ballLayer;
            // The ground's top is at y 0.5 and the ball's radius is 0.5, so it falls from 1.5 and
            // comes to rest at 1.0.
            ball.transform().SetPosition({0.0f, 1.5f, 0.0f});
            ball.AddComponent<SphereCollider>().radius = 0.5f;
            ball.AddComponent<Rigidbody>();
            ball.AddComponent<EventRecorder>(journal);
        });
    }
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
        EXPECT_NEAR(y, 1.0f, 0.05f);
        EXPECT_EQ(journal.Count("Ball enter Ground"), 1);
    } else {
        EXPECT_LT(y, -5.0f);
        EXPECT_EQ(journal.Count("Ball enter Ground"), 0);
    }
    // The mask leaves the ball out, so the hit must be the ground: the ray runs from y 20 down to
    // -10 and meets its top after 19.5.
    EXPECT_TRUE(Physics::Raycast(Vector3{0.0f, 20.0f, 0.0f}, Vector3::down(), 30.0f, LayerMask::GetMask({"Ground"})));
}

INSTANTIATE_TEST_SUITE_P(Cases, LayerCollisionTest,
                         ::testing::Values(LayerCase{"collide", false, true}, LayerCase{"ignored", true, false}),
                         [](const ::testing::TestParamInfo<LayerCase>& info) { return std::string(info.param.name); });

// The setting is the scene's world's: the next scene loaded starts with every layer colliding.
TEST_F(LayerWorldTest, AnIgnoredPairEndsWithItsScene) {
    LoadBallOverGround(true);
    ASSERT_TRUE(engine.scene().physics().GetIgnoreLayerCollision(groundLayer, ballLayer));
    EXPECT_TRUE(engine.scene().physics().GetIgnoreLayerCollision(ballLayer, groundLayer)) << "both ways";
    // The first scene was never stepped by this test, so the one enter event counted below belongs
    // to this second drop.
    LoadBallOverGround(false);
    EXPECT_FALSE(engine.scene().physics().GetIgnoreLayerCollision(groundLayer, ballLayer));
    PhysicsSteps(100);
    EXPECT_NEAR(Find("Ball").transform().position().y, 1.0f, 0.05f);
    EXPECT_EQ(journal.Count("Ball enter Ground"), 1);
}
