// docs/CONTRACT.md as tables: the store keys players' saves hold, and the texts tools and tests
// read in a run's log and output. A failure here is a rename that reached a save or a tool:
// change the page and the table on purpose, in one commit, or undo the rename.

#include "TableCase.h"
#include "app/HomesteadProcess.h"
#include "engine/prefs/PrefsJson.h"
#include "game/ads/AdConsent.h"
#include "game/ads/GoogleAdmobHandler.h"
#include "game/levelflow/FirstLevelHint.h"
#include "game/levelflow/GameConstants.h"
#include "game/settings/SettingsKeys.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {
namespace Keys = GameConstants::WoodCut::Constants;

// One row of the store key table. Each key is spelled out a second time here, so changing the
// constant's text alone makes the row fail.
struct KeyCase : TableCase {  // named after the constant
    const char* key;
    // A std::string, so constants of type const char* fit as well and the test compares
    // characters, not pointers.
    std::string constant;
    // Checked only for keys that the autoplay run really saves; the key test itself ignores it.
    PrefType type;
};

// The page's "Store keys" table, row by row: the constant, the key it must hold, the key's type.
std::vector<KeyCase> StoreKeys() {
    // Both level counter constants hold the same key, so "currentLevel" has two rows, and they
    // must agree on the type: a lookup by key stops at the first.
    return {
        {{"GameConstants PrefsCurrentLevel"}, "currentLevel", GameConstants::PrefsCurrentLevel, PrefType::Int},
        {{"WoodCut PrefsCurrentLevel"}, "currentLevel", Keys::PrefsCurrentLevel, PrefType::Int},
        {{"WoodCut PrefsMoney"}, "Money", Keys::PrefsMoney, PrefType::Float},
        {{"WoodCut PrefsPower"}, "Power", Keys::PrefsPower, PrefType::Float},
        {{"WoodCut PrefsPowerCost"}, "PowerCost", Keys::PrefsPowerCost, PrefType::Float},
        {{"WoodCut PrefsBonus"}, "Bonus", Keys::PrefsBonus, PrefType::Float},
        {{"WoodCut PrefsBonusCost"}, "BonusCost", Keys::PrefsBonusCost, PrefType::Float},
        {{"WoodCut PrefsEnemyPower"}, "EnemyPower", Keys::PrefsEnemyPower, PrefType::Float},
        {{"WoodCut PrefsTreeHp"}, "TreeHp", Keys::PrefsTreeHp, PrefType::Float},
        {{"GoogleAdmobHandler ShowedAdCountTag"}, "ShowedAdCount", GoogleAdmobHandler::ShowedAdCountTag, PrefType::Int},
        {{"AdConsent AdConsentTag"}, "AdConsent", AdConsent::AdConsentTag, PrefType::Int},
        {{"SettingsKeys SoundVolume"}, "Settings.SoundVolume", SettingsKeys::SoundVolume, PrefType::Int},
        {{"SettingsKeys MusicVolume"}, "Settings.MusicVolume", SettingsKeys::MusicVolume, PrefType::Int},
        {{"SettingsKeys SoundMuted"}, "Settings.SoundMuted", SettingsKeys::SoundMuted, PrefType::Int},
        {{"SettingsKeys MusicMuted"}, "Settings.MusicMuted", SettingsKeys::MusicMuted, PrefType::Int},
        {{"SettingsKeys Fullscreen"}, "Settings.Fullscreen", SettingsKeys::Fullscreen, PrefType::Int},
        {{"SettingsKeys WindowX"}, "Settings.WindowX", SettingsKeys::WindowX, PrefType::Int},
        {{"SettingsKeys WindowY"}, "Settings.WindowY", SettingsKeys::WindowY, PrefType::Int},
        {{"SettingsKeys WindowWidth"}, "Settings.WindowWidth", SettingsKeys::WindowWidth, PrefType::Int},
        {{"SettingsKeys WindowHeight"}, "Settings.WindowHeight", SettingsKeys::WindowHeight, PrefType::Int},
        {{"HintKeys WoodCut"}, "Hints.WoodCut", HintKeys::WoodCut, PrefType::Int},
        {{"HintKeys SheepShave"}, "Hints.SheepShave", HintKeys::SheepShave, PrefType::Int},
        {{"HintKeys DropIt"}, "Hints.DropIt", HintKeys::DropIt, PrefType::Int},
        {{"HintKeys GrowIt"}, "Hints.GrowIt", HintKeys::GrowIt, PrefType::Int},
    };
}

struct LogCase : TableCase {
    const char* level;
    const char* text;  // {0}, {1}, ... stand for values
};

// The page's "Fixed log texts" rows a run of the four games writes ("run").
std::vector<LogCase> RunTexts() {
    // Order does not matter here, since each row is looked for in the whole log. One line of the
    // right level and shape satisfies a row, however many there are.
    return {
        {{"event with a payload"}, "warning", "Published {0} event from {1} with params"},
        {{"service added"}, "warning", "<color=green> Added new service : {0} </color>"},
        {{"service fetched"}, "warning", "<color=red> {0} has been requested from ServiceLocator. </color>"},
        {{"start caption"}, "info", "{0} shoul be setted."},
        {{"next level"}, "info", "UpdateActiveLevel"},
        {{"level counter"}, "info", "<color=red> Setted active level prefs to currentlevel = {0} </color>"},
        {{"reward"}, "info", "<color=yellow>AddMoney Call. Amount == {0}</color>"},
        {{"stage circle"}, "info", "<color=red>AddScore</color>"},
        {{"last stage circle"}, "info", "<color=red>FINISH LEVEL!</color>"},
        {{"bar starts"}, "info",
         "Initialized {0} with Values (click for full details)\n MinValue = {1}, MaxValue = {2}, CurrentValue = {3}.\n"
         " Is this progress decreasing?={4}.\n Is this progress visual reverted?= {5}"},
        {{"line bar fills"}, "info", "Finish was triggered in {0} with CurrentProgress() == 1"},
        {{"line bar empties"}, "info", "Finish was triggered in {0} with CurrentProgress() == 0"},
        {{"stage bar fills"}, "info", "Finish was triggered in {0} with CurrentProgress() >= 1"},
        {{"cutter loads"}, "info", "<color=red>Player Power in INIT = </color>{0}"},
        {{"attack bar starts"}, "info", "<color=red>Start Game</color>"},
        {{"attack bar reads the cutter"}, "info", "{0} MAX POWER = {1}"},
        {{"tree starts"}, "info", "<color=red>Tree HP = </color>{0}"},
        {{"indicator starts"}, "info", "<color=red>currentHpIndicator = </color>{0}"},
        {{"hit"}, "info", "Damage applied to tree == {0}"},
        {{"disk axe touches"}, "info", "collided with {0}"},
        {{"chop trigger cut"}, "info", "deactivated choptrigger - {0} in disk -{1}"},
        {{"disk cut through"}, "info", "<color=red> WOODDISK CHOP FINISHED</color>"},
        {{"fruit game over"}, "info", "<color=red>GameOver</color>"},
        {{"catch"}, "info", "<color=red>Fruit was catched!</color>"},
        {{"vegetable picked up"}, "info", "<color=red>MouseDown</color>"},
        {{"vegetable absorbed"}, "info", "<color=red>Absorb!</color>"},
        {{"level end counted for ads"}, "info", "<color=yellow> ShowedAdCount == {0} </color>"},
        {{"ad requested"}, "info", "Ad network: request for unit {0}; extras: {1}; test devices: {2}"},
        {{"ad loaded"}, "info", "Ad network: ad of unit {0} loaded"},
        {{"ad shown"}, "info", "Ad network: showing the ad of unit {0}"},
        {{"ad closed"}, "info", "Ad network: ad of unit {0} closed"},
        {{"sound"}, "info", "sound: {0}"},
    };
}

// The rows `homestead prefs reset-everything` writes ("resets"), in their order.
std::vector<LogCase> ResetTexts() {
    // Here order and number count: the two equal "Power reset!" rows demand two lines, one for
    // each reset.
    return {
        {{"player power"}, "warning", "Power reset!"},
        {{"enemy power"}, "warning", "Power reset!"},
        {{"tree hp"}, "warning", "DeletePrefsTreeHp!"},
        {{"money"}, "warning", "Reset Money!"},
        {{"level"}, "warning", "Reset Level!"},
        {{"upgrades"}, "warning", "Reset : Bonus, BonusCost, PowerCost!"},
    };
}

// Whether `message` reads as `text` with each {N} standing for some value.
bool HasShape(std::string_view message, std::string_view text) {
    // The literal parts around the placeholders. "Ad network: ad of unit {0} loaded" gives "Ad
    // network: ad of unit " and " loaded"; a text ending in a placeholder gives an empty last
    // part, which fits any ending.
    std::vector<std::string_view> pieces;
    size_t from = 0;
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', from)) {
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos) {
            // A brace that never closes is no placeholder: the rest is kept as literal text.
            break;
        }
        pieces.push_back(text.substr(from, open - from));
        from = close + 1;
    }
    pieces.push_back(text.substr(from));
    // Without a placeholder there is nothing to vary, so the message must equal the text exactly.
    if (pieces.size() == 1) {
        return message == text;
    }
    // The first part is tied to the start. On a message shorter than the part, substr returns what
    // there is and the comparison fails.
    if (message.substr(0, pieces.front().size()) != pieces.front()) {
        return false;
    }
    size_t at = pieces.front().size();
    for (size_t i = 1; i + 1 < pieces.size(); ++i) {
        // Taking the earliest match leaves the most room for the later parts, so no possible match
        // is lost. Each search starts after the previous part, which keeps the parts in order.
        at = message.find(pieces[i], at);
        if (at == std::string_view::npos) {
            return false;
        }
        at += pieces[i].size();
    }
    const std::string_view last = pieces.back();
    // The last part is tied to the end. The length test comes first: it keeps the subtraction from
    // wrapping and stops the last part from overlapping earlier ones, so "a{0}a" does not match
    // "a". Equal lengths pass, so a placeholder may stand for nothing.
    return message.size() >= at + last.size() && message.substr(message.size() - last.size()) == last;
}

struct LogLine {
    std::string level;
    std::string message;
};

std::vector<LogLine> LogLines(const std::string& jsonl) {
    std::vector<LogLine> lines;
    std::istringstream in(jsonl);
    // One line is one entry even for messages with line breaks, because JSON strings hold those
    // escaped.
    for (std::string text; std::getline(in, text);) {
        // The last argument turns exceptions off: a malformed line becomes a discarded value,
        // fails is_object and is skipped. The test of the four fields is the one that reports such
        // lines.
        const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
        if (j.is_object() && j.contains("level") && j.contains("message")) {
            lines.push_back({j["level"].get<std::string>(), j["message"].get<std::string>()});
        }
    }
    return lines;
}

// Seven levels of autoplay from the first game: all four games, two ads shown and closed. Made
// once per process and shared by the tests below.
struct AutoplayRun {
    ProcessRun run;
    std::string log;
    std::string save;
};

const AutoplayRun& SevenLevels() {
    // A function-local static is initialised on the first call, so whichever test runs first pays
    // for the run and later ones reuse it.
    static const AutoplayRun made = [] {
        const PrefsTestFolder scratch;
        AutoplayRun r;
        r.run = RunHomesteadBinary(scratch, {"--headless", "--autoplay", "--seed", "1", "--levels", "7", "--scene",
                                             "WoodCut", "--prefs", scratch.Path("prefs.json"), "--log",
                                             scratch.Path("run.jsonl")});
        // The files have to be read now, while scratch is alive; it ends with this lambda.
        r.log = ReadWholeFile(scratch.Path("run.jsonl"));
        r.save = ReadWholeFile(scratch.Path("prefs.json"));
        return r;
    }();
    return made;
}

class ContractStoreKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ContractStoreKeyTest, TheCodeWritesTheKeyThePageNames) {
    EXPECT_EQ(GetParam().constant, GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(Keys, ContractStoreKeyTest, ::testing::ValuesIn(StoreKeys()), CaseNames());

// Checks the save in both directions: each saved key must be in the table with its type, and the
// saved keys together must be precisely the expected ones.
TEST(ContractTest, ARunSavesOnlyThePagesKeysEachUnderItsTypeAndTheUpgradesAtTheirDefaults) {
    const AutoplayRun& r = SevenLevels();
    ASSERT_EQ(r.run.status, 0) << r.run.err;
    const PrefsParseResult parsed = ParsePrefsJson(r.save);
    // Fatal, because the loop below dereferences content.
    ASSERT_TRUE(parsed.content) << parsed.error;
    std::vector<std::string> saved;
    for (const auto& [key, value] : parsed.content->values) {
        saved.push_back(key);
        // A named vector is needed: begin, end and row must all refer to the same living one.
        const std::vector<KeyCase> keys = StoreKeys();
        const auto row = std::find_if(keys.begin(), keys.end(), [&](const KeyCase& c) { return c.key == key; });
        ASSERT_TRUE(row != keys.end()) << key << " is saved but not in docs/CONTRACT.md";
        EXPECT_EQ(value.type, row->type) << key;
    }
    // The list is in byte order, so "currentLevel" with its small letter comes after all the
    // capitals. An extra or a missing key fails the comparison.
    EXPECT_EQ(saved, (std::vector<std::string>{"AdConsent", "Bonus", "BonusCost", "Hints.DropIt", "Hints.GrowIt",
                                                "Hints.SheepShave", "Hints.WoodCut", "Money", "Power", "PowerCost",
                                                "ShowedAdCount", "currentLevel"}));
    // The bots buy nothing: the cutter wrote the defaults back.
    const auto& values = parsed.content->values;
    // Exact float comparison: a value must come back from the save as the same float, 0.1f
    // included.
    EXPECT_EQ(values.at("Power").floatValue, 40.0f);
    EXPECT_EQ(values.at("PowerCost").floatValue, 10.0f);
    EXPECT_EQ(values.at("Bonus").floatValue, 0.1f);
    EXPECT_EQ(values.at("BonusCost").floatValue, 10.0f);
}

TEST(ContractTest, ARunOfTheFourGamesAndTheResetsWriteTheFixedLogTexts) {
    const AutoplayRun& r = SevenLevels();
    ASSERT_EQ(r.run.status, 0) << r.run.err;
    const std::vector<LogLine> lines = LogLines(r.log);
    for (const LogCase& c : RunTexts()) {
        const bool found = std::any_of(lines.begin(), lines.end(), [&](const LogLine& l) {
            return l.level == c.level && HasShape(l.message, c.text);
        });
        EXPECT_TRUE(found) << c.what << ": no " << c.level << " line reads \"" << c.text << "\"";
    }

    const PrefsTestFolder scratch;
    const ProcessRun resets = RunHomesteadBinary(
        scratch, {"--prefs", scratch.Path("prefs.json"), "--log", scratch.Path("resets.jsonl"), "prefs", "reset-everything"});
    ASSERT_EQ(resets.status, 0) << resets.err;
    const std::vector<LogLine> warned = LogLines(ReadWholeFile(scratch.Path("resets.jsonl")));
    const std::vector<LogCase> expected = ResetTexts();
    // LogLines keeps lines of all levels, so any further entry, even an info line, fails here.
    // Fatal, because the loop indexes both lists by the expected length.
    ASSERT_EQ(warned.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(warned[i].level, expected[i].level) << expected[i].what;
        EXPECT_EQ(warned[i].message, expected[i].text) << expected[i].what;
    }
}

TEST(ContractTest, EveryLogLineHoldsTheFourFieldsOfTheirTypes) {
    const std::string& log = SevenLevels().log;
    std::istringstream in(log);
    int lines = 0;
    for (std::string text; std::getline(in, text); ++lines) {
        const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
        // Fatal, because the field lookups below need an object; a malformed line ends the test
        // here with its text.
        ASSERT_TRUE(j.is_object()) << text;
        // With the four contains checks below, a size of four means that no other field is
        // present.
        EXPECT_EQ(j.size(), 4u) << text;
        EXPECT_TRUE(j.contains("frame") && j["frame"].is_number_integer()) << text;
        EXPECT_TRUE(j.contains("time") && j["time"].is_number()) << text;
        EXPECT_TRUE(j.contains("message") && j["message"].is_string()) << text;
        // Fatal, unlike the field checks above, because the conversion below would throw on a
        // level that is no string.
        ASSERT_TRUE(j.contains("level") && j["level"].is_string()) << text;
        const std::string level = j["level"];
        EXPECT_TRUE(level == "info" || level == "warning" || level == "error") << text;
    }
    // An empty log would pass the loop without a single check; this demands a log of real length.
    EXPECT_GT(lines, 1000);
}

TEST(ContractTest, EachLevelEndIsOneLineCountingUpInBuildOrderAndALossSaysLost) {
    const ProcessRun& won = SevenLevels().run;
    // The order starts again after the fourth game, so level 5 is WoodCut once more.
    const std::vector<std::string> scenes = {"WoodCut", "SheepShave", "DropIt", "GrowIt", "WoodCut", "SheepShave", "DropIt"};
    std::istringstream out(won.out);
    size_t count = 0;
    for (std::string line; std::getline(out, line); ++count) {
        // Stops before scenes is read past its end if the run prints more lines than levels.
        ASSERT_LT(count, scenes.size()) << line;
        const std::string shape = "level " + std::to_string(count + 1) + ": " + scenes[count] + " won at {0} s";
        EXPECT_TRUE(HasShape(line, shape)) << line;
        const size_t point = line.rfind('.');
        // A tail such as ".42 s" has five characters: the point, two digits, a space and the s.
        EXPECT_EQ(line.size() - point, 5u) << line << ": two decimals";
    }
    // Catches output that ends early, which the loop alone would accept.
    EXPECT_EQ(count, scenes.size());

    const PrefsTestFolder scratch;
    // The run below has no autoplay; its input is this script, which presses S at 3 and releases
    // it at 3.1.
    WriteWholeFile(scratch.Path("lose.txt"), "3 key down S\n3.1 key up S\n");
    const ProcessRun lost = RunHomesteadBinary(scratch, {"--headless", "--scene", "WoodCut", "--input",
                                                          scratch.Path("lose.txt"), "--levels", "1", "--prefs",
                                                          scratch.Path("prefs.json")});
    EXPECT_EQ(lost.status, 0) << lost.err;
    // The whole output is matched at once, so the shape ends with the newline that getline removed
    // above.
    EXPECT_TRUE(HasShape(lost.out, "level 1: WoodCut lost at {0} s\n")) << lost.out;
}
}  // namespace
