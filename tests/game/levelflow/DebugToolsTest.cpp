/*
 * Drives a level scene's debug tools and checks what they leave behind: the praise text on screen,
 * the progress events published, the warnings logged and the keys kept in PlayerPrefs. The tests
 * build their scene with AddFlowScene and load it before touching any tool, because the tools live
 * in the loaded scene. Keys go in through simulated input and take effect as the engine steps,
 * while the reset is called directly on the DebugTools component.
 */
#include "LevelFlowFixture.h"

#include "core/events/Events.h"
#include "game/levelflow/DebugTools.h"
#include "game/levelflow/DevMode.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace {

class DebugToolsTest : public LevelFlowFixture {};

TEST_F(DebugToolsTest, PraiseKeyCyclesPerfectInsaneGood) {
    AddFlowScene("Level");
    engine.LoadSceneNow("Level");
    engine.Step();
    const Text& praise = *Find("StimulText")->GetComponent<Text>();
    std::vector<std::string> shown;
    // Three words make the cycle, so a fourth press is needed to see it wrap back to "Perfect".
    for (int press = 0; press < 4; ++press) {
        PressKey(KeyCode::W);
        shown.push_back(praise.text);
        // An Insane holds the screen for its whole animation: let each praise play out.
        Run(1.0);
    }
    const std::vector<std::string> expected{"Perfect", "Insane", "Good", "Perfect"};
    EXPECT_EQ(shown, expected);
}

TEST_F(DebugToolsTest, HeldProgressKeyStepsTheBarEveryFrame) {
    AddFlowScene("Level");
    engine.LoadSceneNow("Level");
    engine.Step();
    PublishCounter<OnLevelProgressChange> steps;
    steps.Listen();
    engine.input().KeyDown(KeyCode::D);
    // Thirty frames with the key down give thirty events. The five frames after the release must
    // add none, so the total also shows that the stepping stops.
    engine.StepFrames(30);
    engine.input().KeyUp(KeyCode::D);
    engine.StepFrames(5);
    EXPECT_EQ(steps.count, 30);
}

TEST_F(DebugToolsTest, ResetEverythingRunsTheSixResetsInOrder) {
    for (const char* key : {"Power", "PowerCost", "EnemyPower", "TreeHp", "Bonus", "BonusCost", "Money"}) {
        PlayerPrefs::SetFloat(key, 12.5f);
    }
    PlayerPrefs::SetInt("currentLevel", 6);
    PlayerPrefs::SetInt("ShowedAdCount", 2);
    AddFlowScene("Level");
    engine.LoadSceneNow("Level");
    // Drops what the load logged, so that the list compared below holds the warnings of the reset
    // alone.
    log.Clear();

    scene().FindObjectOfType<DebugTools>()->ResetAll();

    // "Power reset!" stands twice because two of the six resets log the same text; the comparison
    // covers order and repeats.
    const std::vector<std::string> warnings{"Power reset!",  "Power reset!", "DeletePrefsTreeHp!",
                                            "Reset Money!",  "Reset Level!", "Reset : Bonus, BonusCost, PowerCost!"};
    EXPECT_EQ(log.Messages(LogLevel::Warning), warnings);
    for (const char* key : {"Power", "PowerCost", "EnemyPower", "TreeHp", "Bonus", "BonusCost", "currentLevel"}) {
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    }
    // Money is set to zero, not deleted like the keys above: a missing key would return the
    // default of -1 here.
    EXPECT_EQ(PlayerPrefs::GetInt("Money", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("Money", 0.0f), 0.0f) << "a reader of the float balance gets 0";
    EXPECT_EQ(PlayerPrefs::GetInt("ShowedAdCount"), 2) << "the ad counter is no progress";
}

TEST_F(DebugToolsTest, KeysAreLeftOutOfScenesBuiltWithoutDevMode) {
    AddFlowScene("Level");
    DevMode::Set(false);
    engine.LoadSceneNow("Level");
    // Turned back on before the check, so the null result shows that the choice was made while the
    // scene was being built. The second load then builds the tools in.
    DevMode::Set(true);
    EXPECT_EQ(scene().FindObjectOfType<DebugTools>(), nullptr);
    engine.LoadSceneNow("Level");
    EXPECT_NE(scene().FindObjectOfType<DebugTools>(), nullptr);
}

}  // namespace
