/*
 * Runs the real WoodCut scene in a headless engine and checks what a player would end up with. One
 * test has a bot play a whole level for several seeds, then compares the result, the log and the
 * stored money. The other taps upgrade buttons through pointer input and compares the labels with
 * the stored values. Both set the consent preference before the scene loads and keep their changes
 * inside a scoped preference store.
 */
#include "bots/WoodCutBot.h"
#include "platform/log/Debug.h"
#include "platform/loop/Engine.h"
#include "platform/loop/LevelReport.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/random/Random.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/BuildOrder.h"
#include "woodcut/DamageText.h"
#include "woodcut/GameConstants.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {
namespace Keys = GameConstants::WoodCut::Constants;

struct LevelResult {
    // Empty until the level reports its end, which tells a timeout from a loss.
    std::optional<bool> won;
    double seconds = 0.0;
    // Damage pop-ups still out when the level ended.
    size_t popUpsShown = 0;
    size_t popUpsMade = 0;
};

// The real scene, played by the bot through input alone until the level ends.
LevelResult PlayOneLevel(std::uint64_t seed) {
    Engine engine;
    RegisterGameScenes(engine);
    Random::InitState(seed);
    LevelResult result;
    // The listener writes into a local by reference, so it has to be removed before this function
    // returns.
    const int listener = LevelReport::AddListener([&result](const std::string&, bool won) { result.won = won; });
    std::unique_ptr<Bot> bot = MakeWoodCutBot();
    engine.AddFrameStartHook([&] { bot->Think(engine, engine.input()); });
    engine.LoadSceneNow("WoodCut");
    // A loss ends the loop as well as a win; the 120 s limit is on the engine's clock.
    while (!result.won && engine.time().time < 120.0) {
        engine.Step();
    }
    result.seconds = engine.time().time;
    result.popUpsShown = engine.scene().FindObjectsOfType<DamageText>().size();
    result.popUpsMade = engine.scene().FindObjectsOfType<DamageText>(true).size();
    LevelReport::RemoveListener(listener);
    return result;
}
}  // namespace

TEST(WoodCutLevelTest, TheBotFellsTheTreeCutsTheDisksAndIsPaid) {
    LogSinks::SetStderr(false);
    for (const std::uint64_t seed : {1u, 7u, 19u}) {
        // Made anew for each seed: money carried over from the first level would break the 16.5
        // check in the second.
        ScopedPlayerPrefs prefs;
        PlayerPrefs::SetInt("AdConsent", 2);  // answered at an earlier start
        LogCapture log;
        const LevelResult result = PlayOneLevel(seed);
        // Has to be an ASSERT, since the next line dereferences the optional.
        ASSERT_TRUE(result.won.has_value()) << "seed " << seed << ": no end within 120 s";
        EXPECT_TRUE(*result.won) << "seed " << seed;
        EXPECT_EQ(result.popUpsShown, 0u) << "every pop-up went back to its pool";
        EXPECT_GE(result.popUpsMade, 1u);
        EXPECT_GE(log.Count("<color=red> WOODDISK CHOP FINISHED</color>"), 2) << "seed " << seed;
        EXPECT_EQ(log.Count("<color=red>FINISH LEVEL!</color>"), 1) << "seed " << seed;
        EXPECT_TRUE(log.Contains("<color=yellow>AddMoney Call. Amount == 16.5</color>")) << "seed " << seed;
        // Level 1, bonus 0.1 from a fresh store: 15 x 1 x 1.1.
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(Keys::PrefsMoney), 16.5f) << "seed " << seed;
    }
}

TEST(WoodCutLevelTest, TheUpgradeButtonsOnTheMenuRaiseAndShowTheValues) {
    LogSinks::SetStderr(false);
    ScopedPlayerPrefs prefs;
    PlayerPrefs::SetInt("AdConsent", 2);  // answered at an earlier start
    Engine engine;
    RegisterGameScenes(engine);
    engine.LoadSceneNow("WoodCut");
    engine.Step();
    // Press and release get a frame each, and the second Step lets the release take effect before
    // the caller reads any label.
    const auto tap = [&engine](const char* buttonName) {
        const Vector2 at = engine.scene().Find(buttonName)->GetComponent<RectTransform>()->GetCanvasRect().center();
        engine.input().PointerDown(at.x, at.y);
        engine.Step();
        engine.input().PointerUp();
        engine.Step();
    };
    const auto shown = [&engine](const char* labelName) {
        return engine.scene().Find(labelName)->GetComponent<Text>()->text;
    };
    EXPECT_EQ(shown("CurrentPowerText"), "40");
    tap("PowerUpgradeButton");
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(Keys::PrefsPower), 48.0f);
    EXPECT_EQ(shown("CurrentPowerText"), "48");
    EXPECT_EQ(shown("PowerCostText"), "15");
    EXPECT_EQ(shown("MaxDamage"), "48");
    // Runs on the same engine and store, so the power upgrade above is already in place.
    tap("BonusUpgradeButton");
    EXPECT_EQ(shown("CurrentBonusText"), "40%");
    EXPECT_EQ(shown("BonusCostText"), "13");
}
