#include "PhysicsScene.h"

#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

namespace {
struct LayerCase : TableCase {
    bool ignore;
    bool restsOnGround;
};

class LayerCollisionTest : public PhysicsTest, public ::testing::WithParamInterface<LayerCase> {
protected:
    void TearDown() override { Physics::IgnoreLayerCollision(groundLayer, ballLayer, false); }
    const int groundLayer = LayerMask::NameToLayer("Ground");
    const int ballLayer = LayerMask::NameToLayer("Wool");
};
}  // namespace

TEST_P(LayerCollisionTest, IgnoredLayersPassThroughButQueriesStillSeeBoth) {
    Physics::IgnoreLayerCollision(groundLayer, ballLayer, GetParam().ignore);
    Journal journal;
    Load([&](Scene& s) {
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
    PhysicsSteps(100);
    const float y = Find("Ball").transform().position().y;
    if (GetParam().restsOnGround) {
        EXPECT_NEAR(y, 1.0f, 0.05f);
        EXPECT_EQ(journal.Count("Ball enter Ground"), 1);
    } else {
        EXPECT_LT(y, -5.0f);
        EXPECT_EQ(journal.Count("Ball enter Ground"), 0);
    }
    EXPECT_TRUE(Physics::Raycast(Vector3{0.0f, 20.0f, 0.0f}, Vector3::down(), 30.0f, LayerMask::GetMask({"Ground"})));
}

INSTANTIATE_TEST_SUITE_P(Cases, LayerCollisionTest,
                         ::testing::Values(LayerCase{"collide", false, true}, LayerCase{"ignored", true, false}),
                         CaseNames());
