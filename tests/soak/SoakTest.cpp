#include "LevelLine.h"
#include "app/HomesteadProcess.h"
#include "soak/WatchedRun.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define HOMESTEAD_SOAK_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HOMESTEAD_SOAK_UNDER_ASAN 1
#endif
#endif

namespace {

// The autoplay run goes from one game to the next by build index, so starting at WoodCut it
// plays them in this order, over and over.
const std::vector<std::string> GameCycle = {"WoodCut", "SheepShave", "DropIt", "GrowIt"};

// Every level pays 15 coins times the level counter, plus the cutter's bonus share.
constexpr float WinReward = 15.0f;

struct SoakPlan {
    int levels = 0;
    // Resident memory is read at the stdout lines of these two levels; both come before the
    // last level, so the process is still playing when it is read.
    int rssFrom = 0;
    int rssAt = 0;
    std::optional<long> rssGrowthLimitKiB;  // none: the reading is reported, not judged
    // Wall-clock budget of the child; far above a normal run (sanitizer builds are many times
    // slower), below the test runner's own limit so a stuck run fails here with a reason.
    double wallSeconds = 0.0;
};

struct LogLine {
    std::string level;
    std::string message;
};

std::vector<LogLine> ReadJsonLog(const std::string& path) {
    std::vector<LogLine> lines;
    std::istringstream in(ReadWholeFile(path));
    std::string text;
    while (std::getline(in, text)) {
        const nlohmann::json entry = nlohmann::json::parse(text, nullptr, false);
        if (entry.is_discarded() || !entry.is_object()) {
            ADD_FAILURE() << "log line is not a JSON object: " << text;
            continue;
        }
        lines.push_back({entry.value("level", ""), entry.value("message", "")});
    }
    return lines;
}

// True for `prefix` + something + `suffix`, the something in `value`: the log texts the soak reads.
bool Between(std::string_view text, std::string_view prefix, std::string_view suffix, std::string_view& value) {
    if (text.size() < prefix.size() + suffix.size() + 1 || text.substr(0, prefix.size()) != prefix ||
        text.substr(text.size() - suffix.size()) != suffix) {
        return false;
    }
    value = text.substr(prefix.size(), text.size() - prefix.size() - suffix.size());
    return true;
}

// The value the store holds under `key`, read back with the binary's own store command.
std::optional<float> StoredNumber(const PrefsTestFolder& folder, const std::string& prefs, const std::string& key) {
    const ProcessRun get = RunHomesteadBinary(folder, {"--prefs", prefs, "prefs", "get", key});
    if (get.status != 0) {
        return std::nullopt;
    }
    return std::strtof(get.out.c_str(), nullptr);
}

void Soak(const SoakPlan& plan) {
    PrefsTestFolder folder;
    ASSERT_FALSE(folder.Root().empty());
    const std::string prefs = folder.Path("save/prefs.json");
    const std::string log = folder.Path("run.jsonl");

    std::map<int, long> rssAtLevel;
    const WatchedRun run = RunWatched(
        folder,
        {"--headless", "--autoplay", "--levels", std::to_string(plan.levels), "--scene", "WoodCut", "--prefs", prefs,
         "--log", log},
        plan.wallSeconds, [&](pid_t pid, const std::string& line) {
            if (const std::optional<LevelLine> l = ParseLevelLine(line)) {
                if (l->level == plan.rssFrom || l->level == plan.rssAt) {
                    rssAtLevel[l->level] = ResidentKiB(pid);
                }
            }
        });
    ASSERT_FALSE(run.timedOut) << "still running after " << plan.wallSeconds << " s wall, at level "
                               << run.lines.size() << " of " << plan.levels;
    // A clean exit: under the sanitizers a leak or an error report makes the status non-zero and
    // writes to stderr, which is otherwise silent once the game runs.
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");

    // Every level ended won, in the build-order cycle, at a later game time than the one before.
    ASSERT_EQ(run.lines.size(), static_cast<size_t>(plan.levels)) << run.err;
    double lastTime = 0.0;
    for (int k = 1; k <= plan.levels; ++k) {
        const std::string& line = run.lines[static_cast<size_t>(k - 1)];
        const std::optional<LevelLine> l = ParseLevelLine(line);
        ASSERT_TRUE(l.has_value()) << line;
        EXPECT_EQ(l->level, k) << line;
        EXPECT_EQ(l->scene, GameCycle[static_cast<size_t>((k - 1) % 4)]) << line;
        EXPECT_TRUE(l->won) << line;
        EXPECT_GT(l->seconds, lastTime) << line;
        lastTime = l->seconds;
    }

    // Nothing went wrong on the way: no error anywhere in the log.
    const std::vector<LogLine> entries = ReadJsonLog(log);
    ASSERT_FALSE(entries.empty());
    std::vector<float> rewards;
    std::vector<int> counterBeforePress;
    int adsShown = 0;
    int adsClosed = 0;
    int errors = 0;
    for (const LogLine& entry : entries) {
        std::string_view value;
        if (entry.level == "error" && ++errors <= 5) {
            ADD_FAILURE() << "error on the log: " << entry.message;
        }
        if (Between(entry.message, "<color=yellow>AddMoney Call. Amount == ", "</color>", value)) {
            rewards.push_back(std::strtof(std::string(value).c_str(), nullptr));
        } else if (Between(entry.message, "<color=red> Setted active level prefs to currentlevel = ", " </color>", value)) {
            counterBeforePress.push_back(std::stoi(std::string(value)));
        } else if (entry.message.rfind("Ad network: showing the ad of unit ", 0) == 0) {
            ++adsShown;
        } else if (entry.message.rfind("Ad network: ad of unit ", 0) == 0 &&
                   entry.message.size() > 7 && entry.message.compare(entry.message.size() - 7, 7, " closed") == 0) {
            ++adsClosed;
        }
    }
    EXPECT_EQ(errors, 0);

    // The level counter advanced once per continued level: each next press stored the counter
    // plus one, starting from 1 on a fresh save. The run stops at the last level's end, before
    // its next press, so the store ends at the number of levels played.
    ASSERT_EQ(counterBeforePress.size(), static_cast<size_t>(plan.levels - 1));
    for (int k = 1; k < plan.levels; ++k) {
        EXPECT_EQ(counterBeforePress[static_cast<size_t>(k - 1)], k) << "next press of level " << k;
    }
    const std::optional<float> storedLevel = StoredNumber(folder, prefs, "currentLevel");
    ASSERT_TRUE(storedLevel.has_value());
    EXPECT_EQ(*storedLevel, static_cast<float>(plan.levels));

    // One reward per won level, computed with that level's counter, and the balance in the
    // store is their sum as the game keeps it: in float, the previous balance truncated to a
    // whole number before each credit.
    const float bonus = StoredNumber(folder, prefs, "Bonus").value_or(0.0f);
    ASSERT_EQ(rewards.size(), static_cast<size_t>(plan.levels));
    float balance = 0.0f;
    for (int k = 1; k <= plan.levels; ++k) {
        const float m = static_cast<float>(k) * WinReward;
        const float expected = m + m * bonus;
        const float paid = rewards[static_cast<size_t>(k - 1)];
        EXPECT_EQ(paid, expected) << "reward of level " << k;
        balance = paid + static_cast<float>(static_cast<int>(balance));
    }
    const std::optional<float> money = StoredNumber(folder, prefs, "Money");
    ASSERT_TRUE(money.has_value());
    EXPECT_EQ(*money, balance);

    // Ads were on: some were shown, and each was closed again (but maybe the very last one,
    // shown at the level end on which the run stops).
    EXPECT_GT(adsShown, 0);
    EXPECT_GE(adsClosed, adsShown - 1);
    EXPECT_LE(adsClosed, adsShown);

    const long from = rssAtLevel.count(plan.rssFrom) ? rssAtLevel[plan.rssFrom] : -1;
    const long at = rssAtLevel.count(plan.rssAt) ? rssAtLevel[plan.rssAt] : -1;
    std::cout << "[ soak     ] " << plan.levels << " levels in " << run.wallSeconds << " s wall, " << lastTime
              << " s game; resident " << from << " KiB at level " << plan.rssFrom << ", " << at << " KiB at level "
              << plan.rssAt << ", peak " << run.peakRssKiB << " KiB; " << adsShown << " ads shown\n";
    if (plan.rssGrowthLimitKiB) {
        ASSERT_GT(from, 0) << "no reading at level " << plan.rssFrom;
        ASSERT_GT(at, 0) << "no reading at level " << plan.rssAt;
        EXPECT_LT(at - from, *plan.rssGrowthLimitKiB)
            << "resident memory grew from " << from << " KiB at level " << plan.rssFrom << " to " << at
            << " KiB at level " << plan.rssAt;
    }
}

bool LongSoakWanted() {
    const char* wanted = std::getenv("HOMESTEAD_SOAK");
    return wanted != nullptr && std::string(wanted) == "1";
}

}  // namespace

// Ten rounds of the four games with ads on, from a fresh save. The memory bound is loose here;
// under AddressSanitizer freed memory sits in quarantine, so resident size says nothing there.
TEST(Soak, FortyLevelsAllWonWithTheRewardsAndCounterInTheStore) {
    SoakPlan plan;
    plan.levels = 40;
    plan.rssFrom = 10;
    plan.rssAt = 39;
#ifndef HOMESTEAD_SOAK_UNDER_ASAN
    plan.rssGrowthLimitKiB = 8 * 1024;
#endif
    plan.wallSeconds = 540.0;
    Soak(plan);
}

// A hundred rounds (`make soak`): resident memory between level 50 and level 400 must grow by
// less than 2 MiB. One level more is played so the process is still alive at level 400.
TEST(Soak, FourHundredLevelsWithoutMemoryGrowth) {
    if (!LongSoakWanted()) {
        GTEST_SKIP() << "the 400-level soak runs with HOMESTEAD_SOAK=1 (make soak)";
    }
    SoakPlan plan;
    plan.levels = 401;
    plan.rssFrom = 50;
    plan.rssAt = 400;
#ifndef HOMESTEAD_SOAK_UNDER_ASAN
    plan.rssGrowthLimitKiB = 2 * 1024;
#endif
    plan.wallSeconds = 570.0;
    Soak(plan);
}
