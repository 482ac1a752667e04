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

}  // namespace
