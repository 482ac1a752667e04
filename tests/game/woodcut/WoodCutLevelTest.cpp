#include "bots/WoodCutBot.h"
#include "engine/log/Debug.h"
#include "engine/log/Format.h"
#include "engine/loop/Engine.h"
#include "engine/host/LevelReport.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/BuildOrder.h"
#include "game/woodcut/DamageText.h"
#include "game/woodcut/GameConstants.h"

#include <gtest/gtest.h>

#include "TableCase.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {
namespace Keys = GameConstants::WoodCut::Constants;

struct LevelResult {
    std::optional<bool> won;
    double seconds = 0.0;
    // Damage pop-ups still out when the level ended.
    size_t popUpsShown = 0;
    size_t popUpsMade = 0;
};

// The real scene, played by the bot through input alone until the level ends. The consent
// question was answered at an earlier start, so the level begins at once.
LevelResult PlayOneLevel(std::uint64_t seed) {
    PlayerPrefs::SetInt("AdConsent", 2);
    Engine engine;
    RegisterGameScenes(engine);
    Random::InitState(seed);
    LevelResult result;
    const int listener = LevelReport::AddListener([&result](const std::string&, bool won) { result.won = won; });
    std::unique_ptr<Bot> bot = MakeWoodCutBot();
    engine.AddFrameStartHook([&] { bot->Think(engine, engine.input()); });
    engine.LoadSceneNow("WoodCut");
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
        ScopedPlayerPrefs prefs;
        LogCapture log;
        const LevelResult result = PlayOneLevel(seed);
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

// A cut the player made is never followed by the axe's Fail wobble: the fail triggers, moved
// beside the next live cut while the blade is still in the last one, must not meet the blade on
// its way out. The blade's log line names every fail trigger it touches.
class WoodCutFairFailTest : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(WoodCutFairFailTest, NoFailTriggerIsTouchedWithinPointSevenSecondsOfACut) {
    LogSinks::SetStderr(false);
    ScopedPlayerPrefs prefs;
    LogCapture log;
    const LevelResult result = PlayOneLevel(GetParam());
    ASSERT_TRUE(result.won.value_or(false));
    std::vector<double> cuts;
    int contacts = 0;
    for (const LogEntry& entry : log.Entries()) {
        if (entry.message.rfind("deactivated choptrigger - ", 0) == 0) {
            cuts.push_back(entry.time);
        }
        if (entry.message == "collided with LeftFailTrigger" || entry.message == "collided with RightFailTrigger") {
            ++contacts;
            for (const double cut : cuts) {
                EXPECT_FALSE(entry.time - cut <= 0.7) << entry.message << " " << entry.time - cut << " s after a cut";
            }
        }
    }
    EXPECT_GE(cuts.size(), 8u) << "a level of at least two disks was cut";
    // The bot aims well: a fail now and then is a real miss, not one after every cut.
    EXPECT_LE(contacts, 3);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WoodCutFairFailTest, ::testing::Values(1u, 2u, 3u, 4u, 6u, 10u, 14u, 19u),
                         SeedNames());

// Whatever power the save holds, the level can be won. A strong cutter's bar runs past the int
// range; a power under 2 cannot fell a tree and starts again from 40, said once.
struct StoredPowerCase : TableCase {
    float stored;
    bool startsAgain;
};

class WoodCutStoredPowerTest : public ::testing::TestWithParam<StoredPowerCase> {};

TEST_P(WoodCutStoredPowerTest, TheBotWinsALevel) {
    LogSinks::SetStderr(false);
    const StoredPowerCase& c = GetParam();
    for (const std::uint64_t seed : {1u, 2u}) {
        ScopedPlayerPrefs prefs;
        LogCapture log;
        PlayerPrefs::SetFloat(Keys::PrefsPower, c.stored);
        const LevelResult result = PlayOneLevel(seed);
        ASSERT_TRUE(result.won.has_value()) << "seed " << seed << ": no end within 120 s";
        EXPECT_TRUE(*result.won) << "seed " << seed;
        const std::string warning = "Stored power " + Str(c.stored) + " cannot chop; starting again from 40";
        EXPECT_EQ(log.Count(warning), c.startsAgain ? 1 : 0) << "seed " << seed;
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(Keys::PrefsPower), c.startsAgain ? 40.0f : c.stored);
    }
}

INSTANTIATE_TEST_SUITE_P(Powers, WoodCutStoredPowerTest,
                         ::testing::Values(StoredPowerCase{{"half"}, 0.5f, true}, StoredPowerCase{{"one"}, 1.0f, true},
                                           StoredPowerCase{{"one and a half"}, 1.5f, true},
                                           StoredPowerCase{{"past the int range"}, 2.5e9f, false},
                                           StoredPowerCase{{"a million millions"}, 1e12f, false},
                                           StoredPowerCase{{"near the float limit"}, 3.4e38f, false}),
                         CaseNames());

TEST(WoodCutLevelTest, TheUpgradeButtonsRaiseAndShowTheValues) {
    LogSinks::SetStderr(false);
    ScopedPlayerPrefs prefs;
    PlayerPrefs::SetInt("AdConsent", 2);  // answered at an earlier start
    Engine engine;
    RegisterGameScenes(engine);
    engine.LoadSceneNow("WoodCut");
    engine.Step();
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
    tap("BonusUpgradeButton");
    EXPECT_EQ(shown("CurrentBonusText"), "40%");
    EXPECT_EQ(shown("BonusCostText"), "13");
}
