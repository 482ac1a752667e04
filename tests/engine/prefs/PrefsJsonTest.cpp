/*
 * Pins down the JSON form of the preferences: what is written, what is read back, what is dropped
 * and what is refused. Content goes through PrefsJsonText and ParsePrefsJson, and the tests look
 * at the three outcomes of a parse: content with nothing dropped, content with a list of messages
 * about single keys, or no content but an error text and a kind of rejection. Most tests are
 * tables of input and expected outcome, built with the small value helpers below.
 */
#include "engine/prefs/PrefsJson.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace {
PrefsContent WithValues(std::initializer_list<std::pair<const std::string, PrefValue>> values) {
    PrefsContent content;
    content.values = values;
    return content;
}

PrefValue Int(int v) {
    PrefValue value;
    value.type = PrefType::Int;
    value.intValue = v;
    return value;
}

PrefValue Float(float v) {
    PrefValue value;
    value.type = PrefType::Float;
    value.floatValue = v;
    return value;
}

// Writes the content as text and parses that text again. A failed parse is recorded as a test
// failure and yields empty content, so the caller's comparison still runs instead of reading an
// empty optional.
PrefsContent RoundTrip(const PrefsContent& content) {
    const PrefsParseResult parsed = ParsePrefsJson(PrefsJsonText(content));
    EXPECT_TRUE(parsed.content.has_value()) << parsed.error;
    return parsed.content.value_or(PrefsContent{});
}
}  // namespace

// Compares bit patterns, since == would let -0.0 pass for 0.0 and so hide a lost sign.
TEST(PrefsJson, FloatsReadBackBitForBit) {
    // Picks the edges of the format: both zeros, the largest, smallest normal and smallest
    // subnormal values, and direct neighbours of 1.0 and 0.1. From 16777216 (2 to the 24th) on,
    // floats are 2 apart, so 16777218 is the very next one.
    std::vector<float> floats = {0.0f, -0.0f, 0.1f, 57.6f, 1.0f / 3.0f, 16777216.0f, 16777218.0f,
                                 std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                                 std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min(),
                                 -std::numeric_limits<float>::denorm_min(), std::nextafter(1.0f, 2.0f),
                                 std::nextafter(0.1f, 0.0f)};
    std::mt19937 random(1234);
    while (floats.size() < 5000) {
        // Random bit patterns, unlike random numbers from a range, reach all exponents. The fixed
        // seed gives the same list on each run.
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        // NaN and the infinities have no form in JSON, so those patterns are skipped and drawn
        // again.
        if (std::isfinite(f)) {
            floats.push_back(f);
        }
    }
    PrefsContent content;
    for (size_t i = 0; i < floats.size(); ++i) {
        content.values["f" + std::to_string(i)] = Float(floats[i]);
    }
    const PrefsContent back = RoundTrip(content);
    for (size_t i = 0; i < floats.size(); ++i) {
        const PrefValue& v = back.values.at("f" + std::to_string(i));
        EXPECT_EQ(v.type, PrefType::Float);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(v.floatValue), std::bit_cast<std::uint32_t>(floats[i]))
            << "float #" << i << " = " << floats[i];
    }
}

TEST(PrefsJson, IntsAndOtherSectionsRoundTrip) {
    // The keys matter as much as the values: one holds a tab, a line break and a control byte that
    // must be escaped, one is empty, and one has the two-byte UTF-8 form of an accented letter.
    PrefsContent content = WithValues({{"min", Int(std::numeric_limits<int>::min())},
                                       {"max", Int(std::numeric_limits<int>::max())},
                                       {"zero", Int(0)},
                                       {"Money", Float(157.5f)},
                                       {"tab\there\nnew line\x01", Int(7)},
                                       {"", Float(1.0f)},
                                       {"caf\xc3\xa9", Int(2)}});
    // A section the parser does not know is carried as JSON text, so it has to come back in this
    // same compact spelling for the contents to be equal.
    content.otherSections["achievements"] = R"({"first":true,"list":[1,2,3]})";
    EXPECT_EQ(RoundTrip(content), content);
}

TEST(PrefsJson, WritesShortFloatsAHumanCanEdit) {
    // Widened to double, 0.1f is 0.10000000149011612, which is what a plain conversion would
    // print. The comma in the first search proves that the number ends right after 0.1.
    const std::string text = PrefsJsonText(WithValues({{"Bonus", Float(0.1f)}, {"Power", Float(48.0f)}}));
    EXPECT_NE(text.find("\"Bonus\": 0.1,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"Power\": 48.0"), std::string::npos) << text;
    EXPECT_NE(text.find("\"version\": 1"), std::string::npos) << text;
}

TEST(PrefsJson, AcceptsWhatCanBeReadWithoutLoss) {
    struct Case {
        const char* name;
        const char* text;
        PrefsContent expected;
    };
    PrefsContent withSection = WithValues({{"a", Int(1)}});
    withSection.otherSections["future"] = R"({"x":[1,{"y":null}]})";
    // Two limits need care here. As a double, 3.4028235e38 lies slightly above the largest float
    // and must be rounded to it, not refused; 1e-60 is far below the smallest float and becomes 0.
    // Among the ints, a number with a fraction point or exponent is taken if it is whole and in
    // range, so 3e2 reads as 300.
    const Case cases[] = {
        {"sections missing", R"({"version": 1})", {}},
        {"whole numbers among floats", R"({"version":1,"floats":{"Money":15}})", WithValues({{"Money", Float(15.0f)}})},
        {"largest float as printed", R"({"version":1,"floats":{"m":3.4028235e38}})",
         WithValues({{"m", Float(std::numeric_limits<float>::max())}})},
        {"tiny float rounds to zero", R"({"version":1,"floats":{"t":1e-60}})", WithValues({{"t", Float(0.0f)}})},
        {"unknown top-level member kept", R"({"version":1,"ints":{"a":1},"future":{"x":[1,{"y":null}]}})", withSection},
        {"control characters in keys", R"({"version":1,"ints":{"a\u0000b":1,"line\nbreak":2}})",
         WithValues({{std::string("a\0b", 3), Int(1)}, {"line\nbreak", Int(2)}})},
        {"int range ends", R"({"version":1,"ints":{"lo":-2147483648,"hi":2147483647}})",
         WithValues({{"lo", Int(std::numeric_limits<int>::min())}, {"hi", Int(std::numeric_limits<int>::max())}})},
        {"whole numbers written as floats among ints",
         R"({"version":1,"ints":{"a":1.0,"b":3e2,"c":-0.0,"lo":-2147483648.0,"hi":2.147483647e9}})",
         WithValues({{"a", Int(1)}, {"b", Int(300)}, {"c", Int(0)}, {"lo", Int(std::numeric_limits<int>::min())},
                     {"hi", Int(std::numeric_limits<int>::max())}})},
    };
    for (const Case& c : cases) {
        const PrefsParseResult parsed = ParsePrefsJson(c.text);
        // Stops here on a failed parse, because the next check dereferences the content.
        ASSERT_TRUE(parsed.content.has_value()) << c.name << ": " << parsed.error;
        EXPECT_EQ(*parsed.content, c.expected) << c.name;
    }
}

// One unusable value costs only its own key: the file's other keys are read, and the dropped
// key is named (escaped and cut, so a hostile value cannot reach the terminal raw).
TEST(PrefsJson, DropsOnlyTheKeyWhoseValueIsUnusable) {
    struct Case {
        const char* name;
        std::string text;
        std::string dropped;
    };
    // Puts one bad value into an otherwise good save. With "ints" and 2.5 it gives
    // "ints":{"keep":7,"bad":2.5} beside "floats":{"Money":157.5}. Both sections keep a good key,
    // so one expected content fits the whole table.
    const auto save = [](const std::string& section, const std::string& value) {
        return section == "ints" ? R"({"version":1,"ints":{"keep":7,"bad":)" + value + R"(},"floats":{"Money":157.5}})"
                                 : R"({"version":1,"ints":{"keep":7},"floats":{"Money":157.5,"bad":)" + value + "}}";
    };
    // The messages show how a value is quoted. Text is cut after 60 characters: in the long case
    // the quote, the six characters of the escape and "[2J" make 10, so 50 of the 100 x's remain
    // before the dots. Bytes beyond ASCII are spelled out, so an accented letter appears as
    // \xc3\xa9. A key found in both sections is dropped from both, as neither value can be
    // preferred.
    const std::vector<Case> cases = {
        {"int as text", save("ints", R"("3")"), R"(int "bad" is "3", not a 32-bit integer; dropped)"},
        {"int as bool", save("ints", "true"), R"(int "bad" is true, not a 32-bit integer; dropped)"},
        {"int with a fraction", save("ints", "2.5"), R"(int "bad" is 2.5, not a 32-bit integer; dropped)"},
        {"int above 32 bits", save("ints", "2147483648"), R"(int "bad" is 2147483648, not a 32-bit integer; dropped)"},
        {"int below 32 bits", save("ints", "-2147483649"), R"(int "bad" is -2147483649, not a 32-bit integer; dropped)"},
        {"whole float above 32 bits", save("ints", "2147483648.0"),
         R"(int "bad" is 2147483648.0, not a 32-bit integer; dropped)"},
        {"huge int", save("ints", "123456789012345678901234567890"),
         R"(int "bad" is 1.2345678901234568e+29, not a 32-bit integer; dropped)"},
        {"float as text", save("floats", R"("0.5")"), R"(float "bad" is "0.5", not a finite 32-bit float; dropped)"},
        {"float null", save("floats", "null"), R"(float "bad" is null, not a finite 32-bit float; dropped)"},
        {"float beyond 32 bits", save("floats", "3.5e38"),
         R"(float "bad" is 3.5e+38, not a finite 32-bit float; dropped)"},
        {"an object as a value", save("floats", R"({"x":[1,2,3]})"),
         R"(float "bad" is {"x":[1,2,3]}, not a finite 32-bit float; dropped)"},
        {"one key, two types", R"({"version":1,"ints":{"keep":7,"bad":1},"floats":{"Money":157.5,"bad":1.5}})",
         R"(key "bad" is both an int and a float; dropped)"},
        {"control bytes and a long text", save("ints", "\"\\u001b[2J" + std::string(100, 'x') + "\""),
         R"(int "bad" is "\u001b[2J)" + std::string(50, 'x') + R"(..., not a 32-bit integer; dropped)"},
        {"bytes beyond ASCII", save("ints", "\"caf\xc3\xa9\""),
         R"(int "bad" is "caf\xc3\xa9", not a 32-bit integer; dropped)"},
    };
    for (const Case& c : cases) {
        const PrefsParseResult parsed = ParsePrefsJson(c.text);
        ASSERT_TRUE(parsed.content.has_value()) << c.name << ": " << parsed.error;
        EXPECT_EQ(*parsed.content, WithValues({{"keep", Int(7)}, {"Money", Float(157.5f)}})) << c.name;
        // Comparing the whole list also fails on a second message, so a good key cannot be
        // reported along with the bad one.
        EXPECT_EQ(parsed.dropped, std::vector<std::string>{c.dropped}) << c.name;
    }
}

// A key written twice keeps its last value, as JSON readers do, and is named for a warning.
TEST(PrefsJson, ADuplicateKeyKeepsItsLastValueAndIsNamed) {
    const PrefsParseResult parsed =
        ParsePrefsJson(R"({"version":1,"ints":{"a":1,"b":5,"a":2},"floats":{"m":1.5,"m":2.5},"version":1})");
    ASSERT_TRUE(parsed.content.has_value()) << parsed.error;
    EXPECT_EQ(*parsed.content, WithValues({{"a", Int(2)}, {"b", Int(5)}, {"m", Float(2.5f)}}));
    // The messages are expected in this order, the keys inside the sections before the repeated
    // top-level member. The key "b", written once between the two "a" entries, keeps 5 and is not
    // mentioned.
    EXPECT_EQ(parsed.dropped, (std::vector<std::string>{
                                  R"(key "a" is written twice in "ints"; kept the last value)",
                                  R"(key "m" is written twice in "floats"; kept the last value)",
                                  R"(key "version" is written twice in the file; kept the last value)"}));
}

TEST(PrefsJson, RejectsEverythingElseWithAReason) {
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    // Some cases mirror accepted ones: 1.0 is a valid int value but not a valid version, and a
    // missing section is fine while a null one is not. NaN and Infinity are not JSON at all, so
    // they cost the whole file and not just their key.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"truncated", R"({"version":1,"ints":{"currentLevel":3)"},
        {"not JSON", "Money=15"},
        {"top level array", R"([1,2])"},
        {"top level number", "1"},
        {"version missing", R"({"ints":{}})"},
        {"version 2", R"({"version":2})"},
        {"version as text", R"({"version":"1"})"},
        {"version as float", R"({"version":1.0})"},
        {"ints not an object", R"({"version":1,"ints":[1]})"},
        {"floats null", R"({"version":1,"floats":null})"},
        {"NaN", R"({"version":1,"floats":{"a":NaN}})"},
        {"Infinity", R"({"version":1,"floats":{"a":Infinity}})"},
        {"invalid UTF-8 key", "{\"version\":1,\"ints\":{\"\xff\":1}}"},
        // The JSON reader itself stops at a number beyond a double: the file cannot be read on.
        {"float overflowing to infinity", R"({"version":1,"floats":{"a":1e400}})"},
        {"terminal escapes in bad text", "\x1b]0;pwned\x07\x1b[2J" + std::string(300, '\x9b')},
        {"trailing garbage", R"({"version":1} x)"},
        {"hostile nesting", R"({"version":1,"x":)" + deep + "}"},
    };
    for (const auto& [name, text] : cases) {
        const PrefsParseResult parsed = ParsePrefsJson(text);
        EXPECT_FALSE(parsed.content.has_value()) << name;
        EXPECT_FALSE(parsed.error.empty()) << name;
        // The reason goes to the terminal: no raw byte of the file in it, and never long.
        for (const char ch : parsed.error) {
            const auto u = static_cast<unsigned char>(ch);
            // Printable ASCII runs from 0x20 to 0x7e; the escape case would break this if its
            // bytes were copied into the message.
            EXPECT_TRUE(u >= 0x20 && u < 0x7f) << name << ": " << parsed.error;
        }
        // The same case has more than 300 bytes of input, so quoting it in full would go past this
        // limit.
        EXPECT_LE(parsed.error.size(), 210u) << name;
    }
}

// What a rejected file is decides whether the store may move it aside (a damaged save of ours)
// or must leave it alone (anything else, or a later build's save).
TEST(PrefsJson, TellsADamagedSaveFromAFileThatIsNotOne) {
    struct Case {
        const char* text;
        PrefsRejection rejection;
    };
    // Close pairs mark the borders. A key cut off at "vers" could still have become "version", so
    // that file counts as damaged, while the complete key "versions" belongs to something else.
    // The version 18446744073709551615 is the largest unsigned 64-bit number; read as signed it
    // would turn into -1 and be classed as damaged, like -3, instead of newer. The ELF literal is
    // split because the E would otherwise be read as another hex digit of \x7f.
    const Case cases[] = {
        {"", PrefsRejection::DamagedSave},
        {" \n\t", PrefsRejection::DamagedSave},
        {"{", PrefsRejection::DamagedSave},
        {"{}", PrefsRejection::DamagedSave},
        {"{\n  \"flo", PrefsRejection::DamagedSave},
        {"{\n  \"floats\": {\n    \"Money\": 15", PrefsRejection::DamagedSave},
        {R"({"ints": [3]})", PrefsRejection::DamagedSave},
        {R"({"version": 1, "floats": {"Money": NaN}})", PrefsRejection::DamagedSave},
        {"\xef\xbb\xbf{\"version\": \"1\"}", PrefsRejection::DamagedSave},
        {R"({"version": -3})", PrefsRejection::DamagedSave},
        {R"({"version": 2})", PrefsRejection::NewerSave},
        {R"({"floats": {}, "version": 18446744073709551615})", PrefsRejection::NewerSave},
        {R"({"name": "notes", "version": "1.0.0"})", PrefsRejection::NotASave},
        {R"({"vers)", PrefsRejection::DamagedSave},
        {R"({"versions": 1})", PrefsRejection::NotASave},
        {"[1, 2]", PrefsRejection::NotASave},
        {"Money=15\n", PrefsRejection::NotASave},
        {"\x7f" "ELF", PrefsRejection::NotASave},
        {"{\"\\u0069nts\": {}}", PrefsRejection::NotASave},
    };
    for (const Case& c : cases) {
        const PrefsParseResult parsed = ParsePrefsJson(c.text);
        EXPECT_FALSE(parsed.content) << c.text;
        EXPECT_EQ(parsed.rejection, c.rejection) << c.text << "\n" << parsed.error;
    }
    // The filler alone is MaxSaveBytes long, so the text is over the limit. It is otherwise
    // well-formed and has version 1, which leaves its size as the reason for the rejection.
    const std::string huge = R"({"version": 1, "x": ")" + std::string(MaxSaveBytes, 'x') + "\"}";
    EXPECT_EQ(ParsePrefsJson(huge).rejection, PrefsRejection::NotASave) << "far larger than any save";
    EXPECT_EQ(ParsePrefsJson(R"({"version": 2})").error,
              "it was written by a newer version of the game (save format 2; this build reads format 1)");
}
