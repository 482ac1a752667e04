#include "LevelLine.h"
#include "app/HomesteadProcess.h"
#include "soak/WatchedRun.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

namespace {
// The stored value of `key` as a number, NaN when absent.
float Stored(const PrefsTestFolder& folder, const std::string& prefs, const std::string& key) {
    const ProcessRun get = RunHomesteadBinary(folder, {"--prefs", prefs, "prefs", "get", key});
    return get.status == 0 ? std::strtof(get.out.c_str(), nullptr) : std::nanf("");
}
}  // namespace

// The game killed at any moment (the phone's battery, the task manager): the next start finds a
// readable save, not locked, not moved aside, with every level finished before the kill still
// paid and counted, and plays on from there.
TEST(KilledRunTest, TheNextStartPlaysOnFromAnIntactSave) {
    PrefsTestFolder folder;
    ASSERT_FALSE(folder.Root().empty());
    const std::string prefs = folder.Path("save/prefs.json");
    std::mt19937 random(7);
    std::uniform_int_distribution<int> delayMicros(0, 40000);
    float money = 0.0f;
    float level = 1.0f;  // an absent counter is level 1
    for (int round = 1; round <= 6; ++round) {
        // Killed a few milliseconds after the end of its round-th level: in the panel's slide,
        // the reward's save, the next press or the next scene's start.
        int levelsSeen = 0;
        const WatchedRun run = RunWatched(
            folder, {"--headless", "--autoplay", "--levels", "40", "--seed", std::to_string(round), "--prefs", prefs},
            300.0, [&](pid_t pid, const std::string& line) {
                const std::optional<LevelLine> ended = ParseLevelLine(line);
                if (ended && ended->won && ++levelsSeen == round) {
                    ::usleep(static_cast<useconds_t>(delayMicros(random)));
                    ::kill(pid, SIGKILL);
                }
            });
        ASSERT_FALSE(run.timedOut) << "round " << round;
        ASSERT_EQ(run.status, 128 + SIGKILL) << "round " << round << ": " << run.err;
        EXPECT_EQ(run.err.find("is unreadable"), std::string::npos) << "round " << round << ": " << run.err;
        EXPECT_EQ(run.err.find("in use"), std::string::npos) << "round " << round << ": " << run.err;

        // Every level that ended before the last one seen was paid at least its 15 coins (the
        // last may have been cut off before its reward reached the disk), and the counter
        // never went back.
        const float storedMoney = Stored(folder, prefs, "Money");
        const float paidMoney = std::isnan(storedMoney) ? 0.0f : storedMoney;
        const float storedLevel = Stored(folder, prefs, "currentLevel");
        EXPECT_GE(paidMoney, money + 15.0f * static_cast<float>(round - 1)) << "round " << round;
        if (!std::isnan(storedLevel)) {
            EXPECT_GE(storedLevel, level) << "round " << round;
            level = storedLevel;
        }
        money = paidMoney;
    }

    // A run left alone ends normally on the same save, pays, and leaves nothing behind (a temp
    // file from a cut-off save is cleaned up when the store opens) but the device id the ads
    // ask for, which is kept beside the store.
    const ProcessRun last =
        RunHomesteadBinary(folder, {"--headless", "--autoplay", "--levels", "1", "--prefs", prefs});
    EXPECT_EQ(last.status, 0) << last.err;
    EXPECT_EQ(last.err, "");
    EXPECT_GT(Stored(folder, prefs, "Money"), money);
    for (const std::string& name : folder.Names(folder.Path("save"))) {
        EXPECT_TRUE(name == "prefs.json" || name == "prefs.json.lock" || name == "device-id") << "left behind: " << name;
    }
}
