/*
 * Checks when fruits appear on the post and which kinds come. A spawn follows the level start and
 * each throw by 0.3 s, until the eighth catch ends the level. Some tests throw with a real pull,
 * others publish the throw and catch events themselves and so need no flight or basket.
 */
#include "DropItTestScene.h"

#include "engine/random/Random.h"

namespace {

class FruitSpawnerTest : public DropItTestScene {};

TEST_F(FruitSpawnerTest, FirstFruitComesAfterTheStartAndEachNextAfterAThrow) {
    Load();
    StartLevel();
    const double start = started.lastTime;
    ASSERT_TRUE(RunUntil([&] { return !WaitingFruits().empty(); }, 1.0));
    // Time is checked between frames, so the fruit may be seen up to one frame late; 1e-9 takes up
    // rounding.
    EXPECT_NEAR(Now() - start, 0.3, 1.0 / 60.0 + 1e-9);
    FruitController* first = WaitingFruits().front();
    EXPECT_EQ(thrower().ActiveFruit().Get(), first);
    EXPECT_TRUE(first->GetComponent<Rigidbody>()->isKinematic());
    EXPECT_EQ(first->transform().rotation(), Quaternion::identity());

    Run(1.0);
    EXPECT_EQ(WaitingFruits().size(), 1u) << "no throw, no new fruit";

    PullOnBoard(OnBoard(0.0f, 0.5f), OnBoard(0.0f, 0.0f));
    const double thrownAt = throwCount->lastTime;
    ASSERT_TRUE(RunUntil([&] { return !WaitingFruits().empty(); }, 1.0));
    EXPECT_NEAR(Now() - thrownAt, 0.3, 1.0 / 60.0 + 1e-9);
    EXPECT_NE(thrower().ActiveFruit().Get(), first);
    EXPECT_EQ(thrower().ActiveFruit().Get(), WaitingFruits().front());
}

TEST_F(FruitSpawnerTest, EighthCatchEndsTheLevelOnceAndAWaitingSpawnStillCompletes) {
    Load();
    StartLevel();
    ASSERT_TRUE(RunUntil([&] { return !WaitingFruits().empty(); }, 1.0));
    using EventAggregation::EventAggregator;
    for (int i = 0; i < 7; ++i) {
        EventAggregator::Publish<OnCatchFruit>();
    }
    EXPECT_EQ(finishCount->count, 0);
    EventAggregator::Publish<OnThrowFruit>();  // a spawn starts waiting
    engine.Step();
    EventAggregator::Publish<OnCatchFruit>();
    // The ninth catch must neither finish the level again nor raise the score past 8.
    EventAggregator::Publish<OnCatchFruit>();
    EXPECT_EQ(finishCount->count, 1);
    EXPECT_EQ(log.Count("<color=red>GameOver</color>"), 1);
    EXPECT_EQ(log.Count("<color=red>FINISH LEVEL!</color>"), 1);
    EXPECT_EQ(scoreManager().currentScore, 8);
    EXPECT_FALSE(spawner().isGameStarted);

    Run(0.4);
    // One is the first fruit, which never left the post because only the event was published; the
    // other is the late spawn.
    EXPECT_EQ(WaitingFruits().size(), 2u) << "the spawn that was waiting put its fruit out";
    EventAggregator::Publish<OnThrowFruit>();
    Run(1.0);
    EXPECT_EQ(WaitingFruits().size(), 2u) << "nothing more once the level is won";
}

TEST_F(FruitSpawnerTest, EveryKindComesAboutAsOftenWhateverThePoolSizes) {
    Random::InitState(11);
    Load();
    // Pools of 1, 5 and 20 parked fruits.
    const int sizes[] = {1, 5, 20};
    for (int kind = 0; kind < 3; ++kind) {
        std::vector<GameObject*> out;
        for (int i = 0; i < sizes[kind]; ++i) {
            // All fruits of a kind are taken out before any goes back. Returned one by one, the
            // same fruit would serve each request and the pool would not grow to its size.
            out.push_back(&pool().GetObject(Kinds.at(static_cast<size_t>(kind))));
        }
        for (GameObject* fruit : out) {
            pool().ReturnObject(*fruit);
        }
    }
    StartLevel();
    // An even choice gives about 300 of each kind. Were it weighted by the 26 parked fruits, the
    // pool of 1 would give about 35 and the pool of 20 about 690, both outside the limits below.
    constexpr int Spawns = 900;
    int seen[3] = {0, 0, 0};
    for (int i = 0; i < Spawns; ++i) {
        ASSERT_TRUE(RunUntil([&] { return !WaitingFruits().empty(); }, 1.0));
        FruitController* fruit = WaitingFruits().front();
        ++seen[static_cast<int>(fruit->FruitType)];
        pool().ReturnObject(fruit->gameObject());
        EventAggregation::EventAggregator::Publish<OnThrowFruit>();
    }
    for (int kind = 0; kind < 3; ++kind) {
        EXPECT_GT(seen[kind], 250) << Kinds.at(static_cast<size_t>(kind));
        EXPECT_LT(seen[kind], 350) << Kinds.at(static_cast<size_t>(kind));
        EXPECT_EQ(static_cast<int>(pool().pools.at(static_cast<size_t>(kind)).pool.size()), sizes[kind])
            << "handed out and taken back, never grown";
    }
}

TEST_F(FruitSpawnerTest, NoPoolsMeansNoFruit) {
    // Build reads this while the scene loads, so it has to be set before Load.
    poolCount = 0;
    Load();
    StartLevel();
    Run(1.0);
    EXPECT_TRUE(WaitingFruits().empty());
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
}

}  // namespace
