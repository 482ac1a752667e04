/*
 * Checks the parts of the level that are mostly seen: the row of disk stages, the panels that
 * slide when the tree falls, and the random scenery. SetUp() only registers a small scene holding
 * the stage and slide managers; each test loads it when ready, often after seeding the random
 * generator, since the number of disks is drawn on loading. From then on the tests publish game
 * events and look at the objects the managers made or moved.
 */
#include "core/events/EventAggregator.h"
#include "core/events/EventAggregatorCleaner.h"
#include "core/events/Events.h"
#include "core/services/ServiceLocator.h"
#include "engine/animation/Tween.h"
#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiObjects.h"
#include "game/woodcut/EnviroRandomizer.h"
#include "game/woodcut/EnvironmentSwitcher.h"
#include "game/woodcut/WoodCutStageManager.h"
#include "game/woodcut/WoodCutUIAnimationManager.h"

#include <gtest/gtest.h>

#include <map>

namespace {
using EventAggregation::EventAggregator;

class WoodCutPresentationTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogSinks::SetStderr(false);
        // The builder runs again at every load, so each load gets its own canvas, managers and
        // stage row.
        engine.AddScene("Stages", [](Scene& s) {
            s.CreateGameObject("Cleaner").AddComponent<EventAggregatorCleaner>();
            s.CreateGameObject("ServiceLocator").AddComponent<ServiceLocator>();
            GameObject& canvas = Ui::CreateCanvas(s, "Canvas");
            GameObject& row = Ui::CreateObject(s, "StagePanel", canvas.transform());
            WoodCutStageManager& stages = s.CreateGameObject("StageManager").AddComponent<WoodCutStageManager>();
            stages.stagePanel = row;
            stages.stagePrefab = MakePrefab("Circle", [](GameObject& root) {
                root.AddComponent<RectTransform>();
                root.AddComponent<Image>();
            });
            // These are sprite names, kept different so that a test can tell a finished stage from
            // the current one.
            stages.stageCurrent = "current";
            stages.stageComplete = "full";

            WoodCutUIAnimationManager& slides = s.CreateGameObject("Slides").AddComponent<WoodCutUIAnimationManager>();
            // The panels start at heights 100, 200 and 300 and end at the negatives, so a panel
            // given another's target would be noticed.
            MoveableRect* panels[] = {&slides.forceIndicator, &slides.treeHealthIndicator, &slides.progressBar};
            float y = 100.0f;
            for (MoveableRect* panel : panels) {
                GameObject& g = Ui::CreateObject(s, "Panel", canvas.transform());
                g.GetComponent<RectTransform>()->SetAnchoredPosition({5.0f, y});
                panel->rect = g.GetComponent<RectTransform>();
                panel->startPos = {5.0f, y, 0.0f};
                // The end x of 0 differs from the start x of 5 on purpose: a slide that also moved
                // sideways would show.
                panel->endPos = {0.0f, -y, 0.0f};
                y += 100.0f;
            }
        });
    }

    Engine engine;
};
}  // namespace

TEST_F(WoodCutPresentationTest, ALevelNeedsTwoToFourDisksAndNeverFive) {
    std::map<int, int> seen;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        Random::InitState(seed);
        engine.LoadSceneNow("Stages");
        const auto* stages = engine.scene().FindObjectOfType<WoodCutStageManager>();
        ASSERT_GE(stages->scoreToWin, 2);
        ASSERT_LE(stages->scoreToWin, 4);
        // There is one stage picture for each disk that has to be finished.
        ASSERT_EQ(static_cast<int>(stages->allStages.size()), stages->scoreToWin);
        ++seen[stages->scoreToWin];
    }
    ASSERT_EQ(seen.size(), 3u);
    for (const auto& [count, times] : seen) {
        // An even draw gives each of the three counts about 100 of the 300 loads, so more than 70
        // leaves room for chance but not for a clearly lopsided draw.
        EXPECT_GT(times, 70) << count << " disks";
    }
}

TEST_F(WoodCutPresentationTest, TheLastFinishedDiskWinsTheLevelOnce) {
    // The count cannot be set from here, so seeds are tried until one gives two disks; the
    // assertion after the loop catches the case where none of the 40 does.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Random::InitState(seed);
        engine.LoadSceneNow("Stages");
        const auto* stages = engine.scene().FindObjectOfType<WoodCutStageManager>();
        if (stages->scoreToWin == 2) {
            break;
        }
    }
    // Looked up afresh, because the pointer inside the loop ends with it and each load replaces
    // the scene.
    const auto* stages = engine.scene().FindObjectOfType<WoodCutStageManager>();
    ASSERT_EQ(stages->scoreToWin, 2);
    int wins = 0;
    // The listener is added after the last load and is tied to a component of the scene now in
    // use.
    EventAggregator::Subscribe<OnFinish>(engine.scene().Find("Slides")->GetComponent<WoodCutUIAnimationManager>(),
                                         [&wins] { ++wins; });
    EventAggregator::Publish<OnDiskChopFinished>();
    EXPECT_EQ(wins, 0);
    EventAggregator::Publish<OnDiskChopFinished>();
    EXPECT_EQ(wins, 1);
    // Index 1 is the last of the two stages, so the winning disk is marked complete too.
    EXPECT_EQ(stages->allStages[1]->sprite, "full");
    EventAggregator::Publish<OnDiskChopFinished>();
    EXPECT_EQ(wins, 1) << "disks cut after the win change nothing";
}

TEST_F(WoodCutPresentationTest, TheFallSlidesTheThreePanelsToTheirEndsInOneSecond) {
    engine.LoadSceneNow("Stages");
    // The first frame lets the slide manager start up before the event is published.
    engine.Step();
    const auto* slides = engine.scene().FindObjectOfType<WoodCutUIAnimationManager>();
    EventAggregator::Publish<OnTreeIsChopped>();
    engine.Step();
    for (const MoveableRect* panel : {&slides->forceIndicator, &slides->treeHealthIndicator, &slides->progressBar}) {
        const Vector2 now = panel->rect->anchoredPosition();
        // The target x is 0, yet the panel stays at 5, so the slide takes only the height from
        // endPos.
        EXPECT_FLOAT_EQ(now.x, 5.0f) << "only the height moves";
        EXPECT_NE(now.y, panel->startPos.y) << "all three start at once";
    }
    // Together with the frame already run this is just over a second, enough for a one-second
    // slide to finish.
    engine.RunFor(1.0);
    for (const MoveableRect* panel : {&slides->forceIndicator, &slides->treeHealthIndicator, &slides->progressBar}) {
        EXPECT_FLOAT_EQ(panel->rect->anchoredPosition().y, panel->endPos.y);
    }
}

TEST_F(WoodCutPresentationTest, TheSceneryIsOneTreeAndOneDecorationAndEmptyListsPlaceNothing) {
    LogCapture log;
    engine.AddScene("Scenery", [](Scene& s) {
        EnvironmentSwitcher& switcher = s.CreateGameObject("Switcher").AddComponent<EnvironmentSwitcher>();
        for (const char* name : {"TreeA", "TreeB", "TreeC"}) {
            switcher.TreesPrefabs.push_back(MakePrefab(name, [](GameObject& root) {
                // The placed copy is a root object, so this local position is also its place in
                // the world.
                root.transform().SetLocalPosition({1.0f, 0.0f, 7.0f});
            }));
        }
        switcher.DecorationsPrefabs.push_back(MakePrefab("Rocks", [](GameObject&) {}));
        // Both components are left with empty lists, and the log check at the end shows that they
        // pass over them without an error.
        s.CreateGameObject("Empty").AddComponent<EnvironmentSwitcher>();
        s.CreateGameObject("EmptyToo").AddComponent<EnviroRandomizer>();
    });
    engine.LoadSceneNow("Scenery");
    int trees = 0;
    for (GameObject* root : engine.scene().RootObjects()) {
        // Only names that begin with Tree count; the roots Switcher, Empty and EmptyToo do not.
        if (root->name.rfind("Tree", 0) == 0) {
            ++trees;
            EXPECT_FLOAT_EQ(root->transform().position().z, 7.0f) << "a copy stays where its template puts it";
        }
    }
    EXPECT_EQ(trees, 1);
    EXPECT_NE(engine.scene().Find("Rocks"), nullptr);
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
}
