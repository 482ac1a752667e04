#include "engine/log/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {
bool IsOnePrintableLine(const std::string& text) {
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u > 0x7e) {
            return false;
        }
    }
    return true;
}
}  // namespace

// Every double comes out whole and on one line, from the smallest to the largest: a tiny number's
// plain digits once overflowed a 64-byte buffer and printed stack bytes.
TEST(Format, EveryDoubleIsWrittenWholeOnOneLine) {
    struct Case {
        double value;
        const char* shown;  // empty: only checked to be a readable number
    };
    const Case cases[] = {
        {40.0, "40"},
        {0.1, "0.1"},
        {1e-5, "0.00001"},
        {1e-50, "0.00000000000000000000000000000000000000000000000001"},
        {1e-60, ""},
        {1e-70, "1e-70"},
        {-1e-300, "-1e-300"},
        {std::numeric_limits<double>::denorm_min(), "5e-324"},
        {std::numeric_limits<double>::max(), ""},
        {-0.0, "0"},
    };
    for (const Case& c : cases) {
        const std::string text = Str(c.value);
        EXPECT_TRUE(IsOnePrintableLine(text)) << text;
        if (*c.shown != '\0') {
            EXPECT_EQ(text, c.shown);
        }
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), c.value) << text << " reads back";
    }
    EXPECT_TRUE(IsOnePrintableLine(Str(std::numeric_limits<float>::denorm_min())));
    EXPECT_EQ(FixedDecimals(34.518, 2), "34.52");
    const std::string huge = FixedDecimals(1e300, 2);
    EXPECT_EQ(huge.size(), 304u) << "301 digits, the point and two decimals";
    EXPECT_EQ(huge.substr(huge.size() - 3), ".00");
    EXPECT_EQ(FixedDecimals(std::nan(""), 2), "NaN");
}

// Values from the command line, a file or the store may hold anything; in a message they never
// break its line or reach the terminal as control bytes. Printable UTF-8 stays as it is.
TEST(Format, OneLineEscapesWhatATerminalWouldObey) {
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"WoodCut", "WoodCut"},
        {"Wood\nCut", "Wood\\x0aCut"},
        {"\x1b[2J", "\\x1b[2J"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"tab\there", "tab\\x09here"},
        {"del\x7f", "del\\x7f"},
        {"caf\xc3\xa9", "caf\xc3\xa9"},
        {"\xe2\x82\xac 5", "\xe2\x82\xac 5"},
        {"\xc2\x9b" "2J", "\\xc2\\x9b2J"},  // a C1 control, CSI, written as UTF-8
        {"\xff\xfe", "\\xff\\xfe"},
        {"\xc3", "\\xc3"},
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},  // a surrogate
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OneLine(c.text), c.shown);
    }
}
