/*
 * Feeds marked-up strings to the rich text parser and checks the styled runs that come back, then
 * checks tag stripping and the reading of a single colour. The last test goes through a Text
 * label, whose own colour and size replace the parser's defaults for text outside any tag. Markup
 * that cannot be read as a tag is expected to stay in the text rather than fail.
 */
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// The defaults are the style of untagged text when ParseRichText is given no base style, so a row
// names little more than what its tags change.
struct Expected {
    std::string text;
    Color color;
    bool bold = false;
    bool italic = false;
    float size = 36.0f;
};

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
}  // namespace

TEST(RichTextTest, ParsesTheTagsTheGameWrites) {
    struct Case {
        std::string input;
        std::vector<Expected> runs;
    };
    // A size may be relative: 50% of the default 36 gives 18. An eight-digit colour ends in alpha,
    // so hex 80 gives 128/255. In the nocolor row the opening tag stays as text while its closing
    // tag, left without a partner, is dropped; the unknown tag u keeps both ends.
    const std::vector<Case> cases{
        {"plain", {{"plain", kWhite}}},
        {"<color=red>Start Game</color>", {{"Start Game", kRed}}},
        {"a<color=#00FF00>b</color>c", {{"a", kWhite}, {"b", kGreen}, {"c", kWhite}}},
        {"<color=#FF000080>x</color>", {{"x", {1.0f, 0.0f, 0.0f, 128.0f / 255.0f}}}},
        {"<color=\"red\">q</color>", {{"q", kRed}}},
        {"<COLOR=Red>up</Color>", {{"up", kRed}}},
        {"<b>bold <i>both</i></b> none",
         {{"bold ", kWhite, true}, {"both", kWhite, true, true}, {" none", kWhite}}},
        {"<size=72>big</size><size=50%>half</size>", {{"big", kWhite, false, false, 72.0f}, {"half", kWhite, false, false, 18.0f}}},
        {"<color=red>r<color=green>g</color>r</color>", {{"r", kRed}, {"g", kGreen}, {"r", kRed}}},
        // Not tags: kept as they are.
        {"1 < 2 > 0", {{"1 < 2 > 0", kWhite}}},
        {"<color=nocolor>x</color>", {{"<color=nocolor>x", kWhite}}},
        {"<color=#12345>x", {{"<color=#12345>x", kWhite}}},
        {"<size=-3>x", {{"<size=-3>x", kWhite}}},
        {"<u>x</u>", {{"<u>x</u>", kWhite}}},
        {"<b", {{"<b", kWhite}}},
        // A stray closing tag is dropped; an unclosed one runs to the end.
        {"</color>x<b>y", {{"x", kWhite}, {"y", kWhite, true}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        const auto runs = ParseRichText(c.input);
        // A wrong count has to end the test here, since the loop below indexes both lists with the
        // same i.
        ASSERT_EQ(runs.size(), c.runs.size()) << c.input;
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].text) << c.input;
            EXPECT_EQ(runs[i].color, c.runs[i].color) << c.input << " run " << i;
            EXPECT_EQ(runs[i].bold, c.runs[i].bold) << c.input << " run " << i;
            EXPECT_EQ(runs[i].italic, c.runs[i].italic) << c.input << " run " << i;
            EXPECT_EQ(runs[i].size, c.runs[i].size) << c.input << " run " << i;
        }
    }
}

TEST(RichTextTest, StripLeavesWhatThePlayerReads) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"<color=red>Start Game</color>", "Start Game"},
        {"<b>Level</b> <size=80>3</size>", "Level 3"},
        {"a < b", "a < b"},
        {"<color=blue>unclosed", "unclosed"},
        {"<color=purple></color>", ""},
    };
    for (const auto& [input, plain] : cases) {
        EXPECT_EQ(StripRichText(input), plain) << input;
    }
}

TEST(RichTextTest, NamedColoursAndShortHex) {
    // Names match in either case. Short hex doubles each digit: #0f08 reads as 00, ff, 00, 88, and
    // hex 88 is 136, hence the alpha of 136/255. With no alpha digit, alpha is 1.
    const std::vector<std::pair<std::string, Color>> cases{
        {"yellow", {1.0f, 1.0f, 0.0f, 1.0f}},   {"orange", {1.0f, 165.0f / 255.0f, 0.0f, 1.0f}},
        {"cyan", {0.0f, 1.0f, 1.0f, 1.0f}},     {"magenta", {1.0f, 0.0f, 1.0f, 1.0f}},
        {"grey", {128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f}},
        {"GRAY", {128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f}},
        {"black", {0.0f, 0.0f, 0.0f, 1.0f}},    {"#f00", kRed},
        {"#0f08", {0.0f, 1.0f, 0.0f, 136.0f / 255.0f}},
    };
    for (const auto& [name, color] : cases) {
        const auto parsed = ParseRichTextColor(name);
        ASSERT_TRUE(parsed.has_value()) << name;
        EXPECT_EQ(*parsed, color) << name;
    }
    // The length is right but G is no hex digit, so the whole colour is refused.
    EXPECT_FALSE(ParseRichTextColor("#GG0000").has_value());
    EXPECT_FALSE(ParseRichTextColor("").has_value());
}

TEST(RichTextTest, LabelRunsUseItsOwnColourAndSize) {
    Text label;
    label.text = "<color=red>-12</color> hp";
    label.color = kGreen;
    label.fontSize = 20.0f;
    const auto runs = label.Runs();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].color, kRed);
    // Text after the closing tag falls back to the label's green and 20, not to the parser's white
    // and 36.
    EXPECT_EQ(runs[1].color, kGreen);
    EXPECT_EQ(runs[1].size, 20.0f);
    EXPECT_EQ(label.PlainText(), "-12 hp");
    label.richText = false;
    EXPECT_EQ(label.PlainText(), label.text);
}
