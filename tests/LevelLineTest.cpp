#include "LevelLine.h"
#include "TableCase.h"

#include <gtest/gtest.h>

namespace {

struct LevelLineCase : TableCase {
    const char* line;
    bool isLevelLine;
    int level = 0;
    const char* scene = "";
    bool won = false;
    double seconds = 0.0;
};

class LevelLineTest : public ::testing::TestWithParam<LevelLineCase> {};

// The tests judge the game's level ends through this parser: a line it took wrongly apart, or one
// it let through in a shape the game never prints, would pass a broken run.
TEST_P(LevelLineTest, TakesApartExactlyTheLinesTheGamePrints) {
    const LevelLineCase& c = GetParam();
    const std::optional<LevelLine> parsed = ParseLevelLine(c.line);
    ASSERT_EQ(parsed.has_value(), c.isLevelLine) << c.line;
    if (parsed) {
        EXPECT_EQ(parsed->level, c.level);
        EXPECT_EQ(parsed->scene, c.scene);
        EXPECT_EQ(parsed->won, c.won);
        EXPECT_DOUBLE_EQ(parsed->seconds, c.seconds);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LevelLineTest,
    ::testing::Values(LevelLineCase{{"a_won_level"}, "level 1: WoodCut won at 22.23 s", true, 1, "WoodCut", true, 22.23},
                      LevelLineCase{{"a_lost_level_of_two_digits"}, "level 12: DropIt lost at 5.00 s", true, 12, "DropIt",
                                    false, 5.0},
                      LevelLineCase{{"one_decimal"}, "level 1: WoodCut won at 22.2 s", false},
                      LevelLineCase{{"three_decimals"}, "level 1: WoodCut won at 22.234 s", false},
                      LevelLineCase{{"no_whole_seconds"}, "level 1: WoodCut won at .23 s", false},
                      LevelLineCase{{"something_after"}, "level 1: WoodCut won at 22.23 s!", false},
                      LevelLineCase{{"a_trailing_newline"}, "level 1: WoodCut won at 22.23 s\n", false},
                      LevelLineCase{{"neither_won_nor_lost"}, "level 1: WoodCut ended at 22.23 s", false},
                      LevelLineCase{{"no_scene"}, "level 1:  won at 22.23 s", false},
                      LevelLineCase{{"no_level_number"}, "level : WoodCut won at 22.23 s", false},
                      LevelLineCase{{"another_line"}, "Ad network: showing the ad of unit x", false}),
    CaseNames());

// A whole run's output: every line a level line ended by its newline, the won levels in order.
TEST(LevelLinesTest, AnOutputIsItsLevelLinesOrNone) {
    const std::string two = "level 1: WoodCut won at 22.23 s\nlevel 2: SheepShave lost at 9.50 s\n";
    const std::optional<std::vector<LevelLine>> lines = ParseLevelLines(two);
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 2u);
    EXPECT_EQ((*lines)[1].scene, "SheepShave");
    EXPECT_FALSE((*lines)[1].won);
    EXPECT_FALSE(ParseLevelLines("level 1: WoodCut won at 22.23 s"));  // no newline
    EXPECT_FALSE(ParseLevelLines("level 1: WoodCut won at 22.23 s\nAd shown\n"));
    EXPECT_TRUE(AreWonLevels("level 1: WoodCut won at 22.23 s\n", {"WoodCut"}));
    EXPECT_FALSE(AreWonLevels(two, {"WoodCut", "SheepShave"}));  // the second was lost
    EXPECT_FALSE(AreWonLevels("level 2: WoodCut won at 22.23 s\n", {"WoodCut"}));
    EXPECT_FALSE(AreWonLevels("", {"WoodCut"}));
}

}  // namespace
