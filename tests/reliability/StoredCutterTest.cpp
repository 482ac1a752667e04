#include "LevelLine.h"
#include "app/HomesteadProcess.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

// The cutter's power lives in the save and grows with every press of the (free) power upgrade
// button. Whatever the save holds, a wood-cut level must stay winnable: a save that makes the
// game unwinnable is lost to its player for good, since the cutter writes the value back.
namespace {
std::string Shortest(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof(text), value);
    return std::string(text, result.ptr);
}

// The values a player has after `upgrades` presses of the power button, computed as the game
// does, in float.
std::string SaveAfterPowerUpgrades(int upgrades) {
    float power = 40.0f;
    float cost = 10.0f;
    for (int i = 0; i < upgrades; ++i) {
        power = power * 1.2f;
        cost = cost * 1.5f;
    }
    return R"({"version":1,"floats":{"Power":)" + Shortest(power) + R"(,"PowerCost":)" + Shortest(cost) + "}}";
}


class StoredCutterTest : public ::testing::Test {
protected:
    ProcessRun PlayWoodCut(const std::string& save, int seed) {
        const std::string prefs = folder.Path("prefs" + std::to_string(++runs) + ".json");
        WriteWholeFile(prefs, save);
        return RunHomesteadBinary(folder, {"--headless", "--scene", "WoodCut", "--autoplay", "--levels", "1",
                                           "--max-seconds", "200", "--seed", std::to_string(seed), "--prefs", prefs});
    }

    PrefsTestFolder folder;
    int runs = 0;
};
}  // namespace

// A wood-cut level takes well under a minute of game time; 200 s is a stuck one. The upgrades
// grow the attack bar's range while the disk-phase axe keeps its middle at 20, so with a
// strong cutter most of the bar's swing puts the blade beside the trunk.
TEST_F(StoredCutterTest, AnUpgradedCutterStillWinsTheWoodCut) {
    for (const int upgrades : {2, 4, 6, 8}) {
        for (const int seed : {1, 2}) {
            const ProcessRun run = PlayWoodCut(SaveAfterPowerUpgrades(upgrades), seed);
            EXPECT_EQ(run.status, 0) << upgrades << " upgrades, seed " << seed << ": " << run.err;
            EXPECT_TRUE(AreWonLevels(run.out, {"WoodCut"})) << upgrades << " upgrades, seed " << seed;
        }
    }
}

// A power the cutter cannot chop with (none, below none, or stored as a whole number, which
// the cutter reads as 0) locks the player out of the game.
TEST_F(StoredCutterTest, AStoredPowerThatCannotChopDoesNotLockTheGame) {
    struct Case {
        const char* name;
        const char* save;
    };
    const Case cases[] = {
        {"zero", R"({"version":1,"floats":{"Power":0}})"},
        {"negative", R"({"version":1,"floats":{"Power":-40}})"},
        {"stored as an int", R"({"version":1,"ints":{"Power":40}})"},
    };
    for (const Case& c : cases) {
        const ProcessRun run = PlayWoodCut(c.save, 1);
        EXPECT_EQ(run.status, 0) << c.name << ": " << run.err;
        EXPECT_TRUE(AreWonLevels(run.out, {"WoodCut"})) << c.name;
    }
}
