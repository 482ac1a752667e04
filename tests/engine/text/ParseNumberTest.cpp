/*
 * Checks that a text is read as a number only when the whole of it is one that fits the wanted
 * type. Each table row holds a text with its expected result as a signed and as a wide unsigned
 * integer, and an empty optional means the text is refused. One test body runs each row through
 * both types; floats have a short test of their own.
 */
#include "TableCase.h"
#include "engine/text/ParseNumber.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {
struct NumberCase : TableCase {
    const char* text;
    std::optional<long long> asInt;       // as an int
    std::optional<long long> asUnsigned;  // as a std::uint64_t
};

// What a flag, a store command or an environment variable may hold, and what each type makes of it.
class ParseNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ParseNumberTest, TheWholeTextIsTheNumberOrThereIsNone) {
    const NumberCase& c = GetParam();
    const std::optional<int> asInt = ParseNumber<int>(c.text);
    // Has to be an ASSERT: the value of the expected optional is read below, which is only valid
    // when both sides have one.
    ASSERT_EQ(asInt.has_value(), c.asInt.has_value());
    if (asInt) {
        EXPECT_EQ(*asInt, *c.asInt);
    }
    const std::optional<std::uint64_t> asUnsigned = ParseNumber<std::uint64_t>(c.text);
    ASSERT_EQ(asUnsigned.has_value(), c.asUnsigned.has_value());
    if (asUnsigned) {
        EXPECT_EQ(*asUnsigned, static_cast<std::uint64_t>(*c.asUnsigned));
    }
}

// "-3" must be refused for the unsigned type, not wrapped round to a huge value. 2147483648 is one
// past the largest int but fits 64 bits, and 18446744073709551616 is 2 to the 64th, one past the
// largest std::uint64_t.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseNumberTest,
    ::testing::Values(NumberCase{{"zero"}, "0", 0, 0}, NumberCase{{"a number"}, "42", 42, 42},
                      NumberCase{{"leading zeros"}, "007", 7, 7}, NumberCase{{"negative"}, "-3", -3, std::nullopt},
                      NumberCase{{"empty"}, "", std::nullopt, std::nullopt},
                      NumberCase{{"plus sign"}, "+5", std::nullopt, std::nullopt},
                      NumberCase{{"space before"}, " 5", std::nullopt, std::nullopt},
                      NumberCase{{"space after"}, "5 ", std::nullopt, std::nullopt},
                      NumberCase{{"trailing letters"}, "12ab", std::nullopt, std::nullopt},
                      NumberCase{{"a fraction"}, "1.5", std::nullopt, std::nullopt},
                      NumberCase{{"int max"}, "2147483647", 2147483647, 2147483647},
                      NumberCase{{"past int max"}, "2147483648", std::nullopt, 2147483648LL},
                      NumberCase{{"past uint64"}, "18446744073709551616", std::nullopt, std::nullopt}),
    CaseNames());

// Both values are exact in binary, so plain equality is enough.
TEST(ParseNumberFloatTest, AFloatIsReadWholeToo) {
    EXPECT_EQ(ParseNumber<float>("0.25"), 0.25f);
    EXPECT_EQ(ParseNumber<float>("2"), 2.0f);
    EXPECT_EQ(ParseNumber<float>("0.25s"), std::nullopt);
    EXPECT_EQ(ParseNumber<float>(""), std::nullopt);
}
}  // namespace
