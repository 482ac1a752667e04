#include "DropItTestScene.h"

namespace {

class DraggerTest : public DropItTestScene {
protected:
    // Starts the level and waits for the first fruit on the post.
    FruitController& FirstFruit() {
        StartLevel();
        RunUntil([&] { return !WaitingFruits().empty(); }, 1.0);
        EXPECT_EQ(WaitingFruits().size(), 1u);
        return *WaitingFruits().front();
    }
    Vector3 Velocity(FruitController& fruit) { return fruit.GetComponent<Rigidbody>()->velocity(); }
};

TEST_F(DraggerTest, OnlyAPullLongerThanTheTouchEdgeIsAThrow) {
    struct Case {
        Vector3 pull;
        bool throws;
    };
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, false},
        {{0.0f, -0.3f, 0.0f}, false},
        {{0.3f, 0.0f, 0.0f}, false},
        {{0.0f, -0.31f, 0.0f}, true},
        {{0.2f, 0.25f, 0.0f}, true},
        {{0.0f, 2.0f, 0.0f}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Dragger::ToShoot(c.pull), c.throws) << c.pull.x << ", " << c.pull.y;
    }
}

TEST_F(DraggerTest, ShortPullsAndTapsThrowNothing) {
    Load();
    FruitController& fruit = FirstFruit();
    PullOnBoard(OnBoard(0.0f, 0.0f), OnBoard(0.0f, 0.0f));
    PullOnBoard(OnBoard(0.0f, 0.5f), OnBoard(0.0f, 0.21f));
    EXPECT_EQ(throwCount->count, 0);
    EXPECT_TRUE(fruit.GetComponent<Rigidbody>()->isKinematic());
    EXPECT_FALSE(line().enabled());

    PullOnBoard(OnBoard(0.0f, 0.5f), OnBoard(0.0f, 0.19f));
    EXPECT_EQ(throwCount->count, 1);
    EXPECT_FALSE(fruit.GetComponent<Rigidbody>()->isKinematic());
}

TEST_F(DraggerTest, LongPullShowsAndThrowsAtMostSevenTenths) {
    Load();
    FruitController& fruit = FirstFruit();
    engine.input().PointerDown(ScreenOf(OnBoard(0.0f, 1.0f)).x, ScreenOf(OnBoard(0.0f, 1.0f)).y);
    engine.Step();
    EXPECT_TRUE(line().enabled());
    ASSERT_EQ(line().positionCount(), 2);
    const Vector3 down = ScreenOf(OnBoard(0.0f, -1.0f));
    engine.input().PointerMove(down.x, down.y);
    engine.Step();
    EXPECT_NEAR(Vector3::Distance(line().GetPosition(0), OnBoard(0.0f, 1.0f)), 0.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(line().GetPosition(0), line().GetPosition(1)), 0.7f, 1e-4f);
    EXPECT_NEAR(dragger().DragDirection().y, -2.0f, 1e-4f) << "the pull itself is kept whole";

    engine.input().PointerUp();
    engine.Step();
    EXPECT_FALSE(line().enabled());
    EXPECT_EQ(throwCount->count, 1);
    engine.Step();  // the push acts in the next physics step
    // Pulled down on the board: the push goes away from the camera, 0.7 x 15 on a fruit of mass 1.
    const Vector3 v = Velocity(fruit);
    EXPECT_NEAR(v.z, 10.5f, 1e-3f);
    EXPECT_NEAR(v.x, 0.0f, 1e-4f);
}

TEST_F(DraggerTest, PressOnNothingKeepsThePreviousPressPoint) {
    Load();
    const Vector3 sky = ScreenOf(Vector3{0.0f, 2.5f, BoardFace});  // above the board: nothing there
    // Before any press met something, the pull is measured from the origin.
    Pull(sky, ScreenOf(OnBoard(0.0f, -0.5f)));
    EXPECT_EQ(dragger().StartPos(), Vector3::zero());
    EXPECT_NEAR(Vector3::Distance(dragger().DragDirection(), OnBoard(0.0f, -0.5f)), 0.0f, 1e-4f);

    PullOnBoard(OnBoard(0.4f, 0.6f), OnBoard(0.4f, 0.5f));
    Pull(sky, ScreenOf(OnBoard(0.1f, 0.2f)));
    EXPECT_NEAR(Vector3::Distance(dragger().StartPos(), OnBoard(0.4f, 0.6f)), 0.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(line().GetPosition(0), OnBoard(0.4f, 0.6f)), 0.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(dragger().DragDirection(), Vector3{-0.3f, -0.4f, 0.0f}), 0.0f, 1e-4f);

    // Held over nothing: the last pull measured stands.
    engine.input().PointerDown(ScreenOf(OnBoard(0.0f, 0.0f)).x, ScreenOf(OnBoard(0.0f, 0.0f)).y);
    engine.Step();
    engine.input().PointerMove(ScreenOf(OnBoard(0.0f, -0.6f)).x, ScreenOf(OnBoard(0.0f, -0.6f)).y);
    engine.Step();
    engine.input().PointerMove(sky.x, sky.y);
    engine.Step();
    EXPECT_NEAR(dragger().DragDirection().y, -0.6f, 1e-4f);
}

TEST_F(DraggerTest, ReleaseBeforeTheFirstFruitDoesNothing) {
    Load();
    PullOnBoard(OnBoard(0.0f, 0.5f), OnBoard(0.0f, -0.5f));
    EXPECT_EQ(throwCount->count, 0);
    EXPECT_FALSE(thrower().ActiveFruit());
}

TEST_F(DraggerTest, SecondReleaseBeforeTheNextFruitPushesTheFlyingOneAgain) {
    Load();
    FruitController& fruit = FirstFruit();
    PullOnBoard(OnBoard(0.0f, 0.5f), OnBoard(0.0f, 0.0f));
    engine.Step();
    const float firstPush = Velocity(fruit).z;
    EXPECT_NEAR(firstPush, 7.5f, 1e-3f);
    PullOnBoard(OnBoard(0.0f, 0.5f), OnBoard(0.0f, 0.0f));
    engine.Step();
    EXPECT_EQ(throwCount->count, 2);
    EXPECT_EQ(thrower().ActiveFruit().Get(), &fruit) << "no new fruit yet";
    EXPECT_NEAR(Velocity(fruit).z, 2.0f * firstPush, 1e-3f);

    // Both throws bring a fruit, 0.3 s after each.
    RunUntil([&] { return WaitingFruits().size() == 2; }, 0.5);
    EXPECT_EQ(WaitingFruits().size(), 2u);
}

// A fruit that has gone back to its pool stays the thrower's last one until the next spawn, but
// it is not there to throw: a release must neither push it (it would leave the pool falling) nor
// bring another fruit.
TEST_F(DraggerTest, ReleaseAfterTheThrownFruitIsPutAwayDoesNothing) {
    Load();
    FruitController& fruit = FirstFruit();
    PullOnBoard(OnBoard(0.0f, 0.5f), OnBoard(0.0f, 0.0f));
    pool().ReturnObject(fruit.gameObject());
    PullOnBoard(OnBoard(0.0f, 0.5f), OnBoard(0.0f, 0.0f));
    EXPECT_EQ(throwCount->count, 1);
    EXPECT_TRUE(fruit.GetComponent<Rigidbody>()->isKinematic());
}

}  // namespace
