/*
 * Runs the example tree and its controller with real bars in one scene, so the checks cover the
 * whole chain from ApplyDamage through both bars to the listener on "Win".
 */
#include "game/progress/examples/ExampleTree.h"
#include "game/progress/examples/ExampleTreeController.h"

#include "game/progress/ProgressTestScene.h"

#include <vector>

namespace {
using namespace ProgressTesting;
using ProgressExamplesTest = ProgressSceneTest;
}

// One bar's end advancing another: the tree's health running out counts a cut tree, and the last
// cut tree finishes the stage bar inside the same damage call.
TEST_F(ProgressExamplesTest, TreeHealthFinishAdvancesTheStageBar) {
    Load([](Scene& s) {
        AddLineBar<HealthExampleTreeProgressBar>(s, "Health");
        AddLineBar<StageExampleTreeProgressBar>(s, "Stage");
        // With 2 health and one tree to cut, the first hit of 1 leaves the tree standing and the
        // second ends both bars.
        s.CreateGameObject("Tree").AddComponent<ExampleTree>().maxHealth = 2.0f;
        s.CreateGameObject("Controller").AddComponent<ExampleTreeController>().treesCountToWin = 1;
        s.CreateGameObject("Win").AddComponent<FinishListener<StageExampleTreeProgressBar>>();
    });
    auto& tree = Get<ExampleTree>("Tree");
    EXPECT_TRUE(Get<HealthExampleTreeProgressBar>("Health").Decrease());
    tree.ApplyDamage(1.0f);
    EXPECT_EQ(Get<ExampleTreeController>("Controller").cuttedTreesCount, 0);
    // Drops the initialisation lines, so the exact comparison below sees the last hit alone.
    log.Clear();
    tree.ApplyDamage(1.0f);
    EXPECT_EQ(Get<ExampleTreeController>("Controller").cuttedTreesCount, 1);
    EXPECT_EQ(Get<FinishListener<StageExampleTreeProgressBar>>("Win").heard, 1);
    // The health line comes first because a bar logs its finish before calling the handlers, and
    // the stage bar finishes inside such a handler.
    EXPECT_EQ(log.Messages(LogLevel::Info),
              (std::vector<std::string>{
                  "Finish was triggered in HealthExampleTreeProgressBar with CurrentProgress() == 0",
                  "Finish was triggered in StageExampleTreeProgressBar with CurrentProgress() == 1"}));
}
