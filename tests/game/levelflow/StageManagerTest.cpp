/*
 * Drives a StageManager in a running engine and checks the circle sprites, the log and the win
 * event against the score. LoadStageScene must come first in a test: it builds the flow, loads the
 * scene and takes one step, after which stages(), Sprites() and StageLines() have something to
 * read. Sprites() shows the present state of the row, while StageLines() shows what was logged
 * since the last log.Clear().
 */
#include "LevelFlowFixture.h"

#include "core/events/Events.h"
#include "game/levelflow/StageManager.h"
#include "engine/animation/Animator.h"

#include <string>
#include <vector>

namespace {

class StageManagerTest : public LevelFlowFixture {
protected:
    void LoadStageScene(int scoreToWin) {
        engine.AddScene("Stages", [scoreToWin](Scene& s) {
            LevelFlowOptions options;
            options.stageCircles = true;
            const LevelFlowHandles flow = AddLevelFlow(s, options);
            StageManager& stages = s.CreateGameObject("Stages").AddComponent<StageManager>();
            SetUpStageCircles(stages, flow);
            // Set while the scene is being built, before its first step, because the length of the
            // circle row follows from it: 8 here gives 8 circles.
            stages.scoreToWin = scoreToWin;
        });
        engine.LoadSceneNow("Stages");
        engine.Step();
    }
    StageManager& stages() { return *scene().FindObjectOfType<StageManager>(); }
    // The stage lines only; the coin reward of the win logs too.
    std::vector<std::string> StageLines() {
        std::vector<std::string> out;
        for (const std::string& line : log.Messages(LogLevel::Info)) {
            // rfind with position 0 can match at the start only, so this is a prefix test.
            if (line.rfind("<color=red>", 0) == 0) {
                out.push_back(line);
            }
        }
        return out;
    }
    std::vector<std::string> Sprites() {
        std::vector<std::string> out;
        for (const Ref<Image>& circle : stages().allStages) {
            out.push_back(circle->sprite);
        }
        return out;
    }
};

TEST_F(StageManagerTest, EightCirclesFillOneByOneAndWinOnce) {
    LoadStageScene(8);
    ASSERT_EQ(stages().allStages.size(), 8u);
    EXPECT_EQ(Find("StagePanel")->transform().childCount(), 8);
    const std::string empty = StageCircleEmptySprite;
    const std::string current = StageCircleCurrentSprite;
    const std::string complete = StageCircleCompleteSprite;
    // At score 0 the first circle is current and the other seven are empty.
    std::vector<std::string> expected(8, empty);
    expected[0] = current;
    EXPECT_EQ(Sprites(), expected);

    PublishCounter<OnFinish> finished;
    finished.Listen();
    stages().AddScore();
    expected[0] = complete;
    expected[1] = current;
    EXPECT_EQ(Sprites(), expected);
    // Sprites change inside AddScore itself, but the animator's state is read after a frame has
    // run.
    engine.Step();
    EXPECT_TRUE(stages().allStages[0]->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Animate"));

    // Points 2 to 7 leave the score at 7 of 8, one short of the win.
    for (int point = 2; point <= 7; ++point) {
        stages().AddScore();
    }
    EXPECT_EQ(finished.count, 0);
    log.Clear();
    stages().AddScore();
    EXPECT_EQ(Sprites(), std::vector<std::string>(8, complete)) << "no circle is current after the last point";
    EXPECT_EQ(finished.count, 1);
    const std::vector<std::string> winLines{"<color=red>AddScore</color>", "<color=red>FINISH LEVEL!</color>"};
    EXPECT_EQ(StageLines(), winLines);

    log.Clear();
    // A ninth point still logs its AddScore line, but the score stays at 8 and OnFinish is not
    // published again.
    stages().AddScore();
    EXPECT_EQ(finished.count, 1);
    EXPECT_EQ(StageLines(), std::vector<std::string>{"<color=red>AddScore</color>"});
    EXPECT_EQ(stages().currentScore, 8);
}

TEST_F(StageManagerTest, ReactivationAddsASecondRowAndStartsCountingItAgain) {
    LoadStageScene(2);
    stages().AddScore();
    GameObject& holder = stages().gameObject();
    holder.SetActive(false);
    holder.SetActive(true);
    // Reactivating leaves the first row in the panel, so there are 2 + 2 = 4 children, while
    // allStages holds just the 2 circles of the new row.
    EXPECT_EQ(Find("StagePanel")->transform().childCount(), 4);
    ASSERT_EQ(stages().allStages.size(), 2u);
    // The score carries on: the new row shows one point filled.
    EXPECT_EQ(stages().allStages[0]->sprite, StageCircleCompleteSprite);
    EXPECT_EQ(stages().allStages[1]->sprite, StageCircleCurrentSprite);
}

}  // namespace
