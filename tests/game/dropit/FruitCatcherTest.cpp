/*
 * Drops bodies onto baskets and checks three outcomes: a matching fruit scores and is parked in
 * its pool, a fruit of another kind is switched off without either, and a plain ball just comes to
 * rest. DropOnBasket returns once the fruit is inactive or its one-second limit is up, so the
 * checks after it see the landing's result; the animators are read one frame later.
 */
#include "DropItTestScene.h"

#include "core/pool/PooledObject.h"

namespace {

class FruitCatcherTest : public DropItTestScene {
protected:
    PublishCounter<OnCatchFruit> catches;
};

TEST_F(FruitCatcherTest, MatchingFruitIsCaughtScoredAndReused) {
    Load();
    catches.Listen();
    GameObject& apple = DropOnBasket(0, 0);
    EXPECT_FALSE(apple.activeSelf());
    EXPECT_TRUE(apple.GetComponent<PooledObject>()->IsParked());
    EXPECT_EQ(catches.count, 1);
    EXPECT_EQ(log.Count("<color=red>Fruit was catched!</color>"), 1);
    EXPECT_EQ(scoreManager().currentScore, 1);

    // The basket plays its catch, and "+1" pops up over it.
    engine.Step();
    EXPECT_TRUE(Find("AppleCatcher")->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Catch"));
    GameObject* popup = Find("ScorePopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Animate"));
    const Vector3 over = camera().WorldToScreenPoint(BasketPosition(0));
    const Vector2 at = popup->GetComponent<RectTransform>()->GetCanvasPivot();
    EXPECT_NEAR(at.x, over.x, 0.5f);
    EXPECT_NEAR(at.y, over.y, 0.5f);

    EXPECT_EQ(&pool().GetObject("Apple"), &apple) << "the caught fruit is the next one handed out";
}

TEST_F(FruitCatcherTest, FruitOfAnotherKindVanishesWithoutScoringAndIsNotReused) {
    Load();
    catches.Listen();
    // Kind 0 over basket 1: an Apple falls onto the Pineapple basket.
    GameObject& apple = DropOnBasket(0, 1);
    EXPECT_FALSE(apple.activeSelf());
    // Inactive but not parked means the pool cannot hand it out again, hence the new copy further
    // down.
    EXPECT_FALSE(apple.GetComponent<PooledObject>()->IsParked());
    EXPECT_EQ(catches.count, 0);
    EXPECT_EQ(log.Count("<color=red>Fruit was catched!</color>"), 0);
    EXPECT_EQ(scoreManager().currentScore, 0);
    EXPECT_TRUE(apple.GetComponent<Rigidbody>()->isKinematic());
    engine.Step();
    EXPECT_TRUE(Find("PineappleCatcher")->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

    GameObject& next = pool().GetObject("Apple");
    EXPECT_NE(&next, &apple) << "a new copy instead";
    EXPECT_FALSE(apple.activeSelf());
}

TEST_F(FruitCatcherTest, OtherBodiesAreIgnored) {
    Load();
    catches.Listen();
    GameObject& ball = scene().CreateGameObject("Ball");
    ball.transform().SetPosition(BasketPosition(2) + Vector3{0.0f, 1.0f, 0.0f});
    ball.AddComponent<Rigidbody>();
    ball.AddComponent<SphereCollider>().radius = 0.2f;
    Run(0.6);
    EXPECT_TRUE(ball.activeSelf());
    // The basket's box is 1 high, so its top is 0.5 above its centre at y -20; with the ball's
    // radius of 0.2 the ball rests at -19.3.
    EXPECT_NEAR(ball.transform().position().y, BasketPosition(2).y + 0.5f + 0.2f, 0.05f) << "resting on the basket";
    EXPECT_EQ(catches.count, 0);
}

}  // namespace
