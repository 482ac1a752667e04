/*
 * Drives the queue of sheep by calling GetNextSheep directly, on the miniature scene that
 * SheepShaveTestScene builds. The first test plays levels of several lengths and uses a handler on
 * OnFinish to record what exists in the middle of the winning call. The other two let engine time
 * pass and follow sheep positions between the spawn, shearing and done points. Load has to come
 * before any use of controller or stageBar, because it fills those references, and stageCount has
 * to be set before Load, because Build copies it into the controller.
 */
#include "SheepShaveTestScene.h"

#include <string>

namespace {

using EventAggregation::EventAggregator;

// Both texts are looked up in the captured log, so they have to follow the wording that the game
// code logs.
const std::string FinishWarning = "Published OnFinish event from ShaveController (ShaveController) with params";
const std::string StageBarFinished = "Finish was triggered in SheepShaveStageBar with CurrentProgress() >= 1";

// What the scene looked like while OnFinish was being published.
struct FinishWitness {
    // The counts start at -1, which no real count can be, so a handler that never ran cannot pass
    // for one that saw zero sheep.
    int heard = 0;
    int sheepCount = -1;
    int shavedCount = -1;
    bool stageBarLogged = false;
};

class ShaveControllerTest : public SheepShaveTestScene {
protected:
    // Hears OnFinish the way the level flow does, and notes what exists at that moment.
    void WatchFinish() {
        // The values are copied inside the handler because the same GetNextSheep call goes on to
        // add a sheep after publishing. Read afterwards, both counts would be one higher.
        EventAggregator::Subscribe<OnFinish>(this, [this] {
            ++witness.heard;
            witness.sheepCount = static_cast<int>(Sheep().size());
            witness.shavedCount = controller->currentShavedCount;
            witness.stageBarLogged = log.Contains(StageBarFinished);
        });
    }
    FinishWitness witness;
};

// Each sheep shorn is one call of GetNextSheep, as the machine makes it when a wool bar runs out.
TEST_F(ShaveControllerTest, TheLastSheepWinsInsideItsCallAndOneMoreWalksIn) {
    for (const int sheep : {1, 2, 4}) {
        SCOPED_TRACE("sheep per level: " + std::to_string(sheep));
        // Equal ends of the range pin the level length: {2, 2} gives a maxSheepCountOnLevel of 2.
        stageCount = {static_cast<float>(sheep), static_cast<float>(sheep)};
        witness = {};
        log.Clear();
        Load();
        WatchFinish();
        ASSERT_EQ(controller->maxSheepCountOnLevel, sheep);
        ASSERT_EQ(stageBar->stagePoints().size(), static_cast<size_t>(sheep));
        EXPECT_EQ(controller->currentShavedCount, 1) << "sheep 1 walks in before the first frame";

        // With 4 sheep this loop makes three calls, each completing point shorn - 1 and making
        // point shorn the current one. The fourth call, after the loop, is the one that wins. With
        // 1 sheep the loop is skipped and the first call wins.
        for (int shorn = 1; shorn < sheep; ++shorn) {
            controller->GetNextSheep();
            EXPECT_EQ(witness.heard, 0) << "after sheep " << shorn;
            EXPECT_EQ(stageBar->stagePoints()[static_cast<size_t>(shorn - 1)]->sprite, "complete");
            EXPECT_EQ(stageBar->stagePoints()[static_cast<size_t>(shorn)]->sprite, "current");
        }
        GameObject* extra = controller->GetNextSheep();

        EXPECT_EQ(witness.heard, 1);
        EXPECT_TRUE(witness.stageBarLogged) << "the stage bar finishes first, then OnFinish goes out";
        EXPECT_EQ(witness.sheepCount, sheep) << "the extra sheep is made only after OnFinish";
        EXPECT_EQ(witness.shavedCount, sheep);
        EXPECT_EQ(controller->currentShavedCount, sheep + 1);
        ASSERT_NE(extra, nullptr);
        EXPECT_EQ(extra, controller->currentSheep.Get());
        // No frame has run since Load, so the shorn sheep have not been destroyed yet and still
        // count here.
        EXPECT_EQ(Sheep().size(), static_cast<size_t>(sheep + 1));
        EXPECT_EQ(stageBar->stagePoints().back()->sprite, "complete");

        // Once won, a further call wins nothing more and brings nobody.
        controller->GetNextSheep();
        engine.Step();
        EXPECT_EQ(witness.heard, 1);
        EXPECT_EQ(log.Count(FinishWarning), 1);
        EXPECT_EQ(controller->currentShavedCount, sheep + 1);
        // Comparing with an empty list, rather than checking a size, makes a failure print the
        // messages themselves.
        EXPECT_EQ(log.Messages(LogLevel::Error), std::vector<std::string>{});
    }
}

TEST_F(ShaveControllerTest, SheepWalkInAndOffInOneSecondAndTheShornOneIsThenGone) {
    Load();
    Ref<GameObject> first = &CurrentSheep();
    EXPECT_EQ(first->transform().position(), Spawn);
    // Half way through, x need only lie strictly between -5 and 0, so the check does not depend on
    // how the walk is eased.
    engine.RunFor(WalkSeconds * 0.5);
    const float halfway = first->transform().position().x;
    EXPECT_GT(halfway, Spawn.x);
    EXPECT_LT(halfway, ShavePlace.x);
    engine.RunFor(WalkSeconds * 0.5);
    engine.Step();
    EXPECT_EQ(first->transform().position(), ShavePlace);

    controller->GetNextSheep();
    Ref<GameObject> second = &CurrentSheep();
    ASSERT_NE(second.Get(), first.Get());
    EXPECT_EQ(second->transform().position(), Spawn);
    // Stops 0.05 s short of the full walk, so that the shorn sheep can be seen alive just before
    // it is destroyed.
    engine.RunFor(WalkSeconds - 0.05);
    ASSERT_TRUE(first) << "still on its way to the done point";
    EXPECT_LT(first->transform().position().x, Done.x);
    engine.RunFor(0.05);
    engine.Step();
    EXPECT_FALSE(first) << "destroyed one second after it was sent off";
    EXPECT_EQ(second->transform().position(), ShavePlace);
}

// A sheep shorn before it has arrived turns round at once rather than finishing its walk in.
TEST_F(ShaveControllerTest, ASheepSentOffOnItsWayInHeadsStraightForTheDonePoint) {
    Load();
    engine.RunFor(WalkSeconds * 0.3);
    Ref<GameObject> first = &CurrentSheep();
    const float sentOffAt = first->transform().position().x;
    ASSERT_LT(sentOffAt, ShavePlace.x);
    controller->GetNextSheep();
    float last = sentOffAt;
    // Thirty frames of 1/60 s are half a second, less than the one-second walk, so the sheep still
    // exists whenever its position is read.
    for (int frame = 0; frame < 30; ++frame) {
        engine.Step();
        const float x = first->transform().position().x;
        // x has to grow in each frame, so a pause or a step back on the way fails as well.
        EXPECT_GT(x, last) << "frame " << frame;
        last = x;
    }
}

}  // namespace
