/*
 * Checks a fruit away from the baskets: it hangs still until Fly is called, and on hitting the
 * ground it breaks, pushes bodies nearby and returns to its pool. Two resting balls, one near and
 * one far, show by their velocities how far the push reaches.
 */
#include "DropItTestScene.h"

#include "core/pool/PooledObject.h"

namespace {

class FruitControllerTest : public DropItTestScene {};

TEST_F(FruitControllerTest, FruitLandingOnTheGroundBreaksPushesNeighboursAndGoesBack) {
    Load();
    const Vector3 spot = GroundTop + Vector3{5.0f, 0.0f, 0.0f};
    GameObject& neighbour = scene().CreateGameObject("Neighbour");
    // Both balls start one radius above the ground, already touching it. The 0.45 sideways is the
    // fruit's radius of 0.25 plus the ball's 0.2, so the fruit comes down right beside this one.
    neighbour.transform().SetPosition(spot + Vector3{0.45f, 0.2f, 0.0f});
    neighbour.AddComponent<Rigidbody>();
    neighbour.AddComponent<SphereCollider>().radius = 0.2f;
    GameObject& far = scene().CreateGameObject("FarAway");
    far.transform().SetPosition(spot + Vector3{3.0f, 0.2f, 0.0f});
    far.AddComponent<Rigidbody>();
    far.AddComponent<SphereCollider>().radius = 0.2f;
    Run(1.0);  // both at rest on the ground

    GameObject& fruit = pool().GetObject("Watermelon");
    fruit.transform().SetPosition(spot + Vector3{0.0f, 0.6f, 0.0f});
    fruit.GetComponent<FruitController>()->Fly(Vector3::zero());
    ASSERT_TRUE(RunUntil([&] { return !fruit.activeSelf(); }, 1.0));
    Run(0.05);  // the blast acts in the next physics steps

    EXPECT_TRUE(fruit.GetComponent<PooledObject>()->IsParked());
    EXPECT_TRUE(fruit.GetComponent<Rigidbody>()->isKinematic());
    EXPECT_EQ(fruit.GetComponent<Rigidbody>()->velocity(), Vector3::zero());
    GameObject* broken = Find("BrokenWatermelon");
    ASSERT_NE(broken, nullptr);
    EXPECT_NEAR(broken->transform().position().x, spot.x, 0.1f);
    EXPECT_GT(neighbour.GetComponent<Rigidbody>()->velocity().y, 1.0f) << "blown up and away";
    EXPECT_GT(broken->transform().GetChild(0).gameObject().GetComponent<Rigidbody>()->velocity().y, 1.0f);
    EXPECT_NEAR(far.GetComponent<Rigidbody>()->velocity().y, 0.0f, 0.01f) << "out of reach";
    EXPECT_EQ(scoreManager().currentScore, 0);

    // BrokenPrefab gives the pieces a delay of 3.0 s, which this wait just passes.
    Run(3.1);
    EXPECT_EQ(Find("BrokenWatermelon"), nullptr) << "the pieces are cleared away";
}

TEST_F(FruitControllerTest, FruitsHangStillUntilThrownAndRevertDirectionSwapsHeightAndDepth) {
    Load();
    EXPECT_EQ(FruitController::RevertDirection(1.0f, 2.0f, 3.0f), (Vector3{1.0f, 3.0f, 2.0f}));
    GameObject& fruit = pool().GetObject("Pineapple");
    fruit.transform().SetPosition({20.0f, 0.0f, 0.0f});
    EXPECT_TRUE(fruit.GetComponent<Rigidbody>()->isKinematic()) << "kinematic from the first";
    Run(0.5);
    // Exact equality holds because gravity does not move a kinematic body, so there is no drift to
    // allow for.
    EXPECT_EQ(fruit.transform().position(), (Vector3{20.0f, 0.0f, 0.0f}));
}

}  // namespace
