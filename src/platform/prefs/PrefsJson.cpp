/*
 * Converts between the save file's JSON text and PrefsContent. Parsing runs cheap checks on size
 * and nesting first, then the JSON reader, then the version, then each value; the first failure
 * returns an error with no content, so a caller never gets half a file. Writing goes the other way
 * and relies on parsing for one thing: the text in otherSections must be valid JSON, which holds
 * for what the parser put there.
 */
#include "platform/prefs/PrefsJson.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::json;

// A save file needs three levels; the rest is room for sections a newer build may add.
constexpr int MaxNesting = 64;
constexpr size_t MaxFileBytes = 16u * 1024u * 1024u;
// Halfway between FLT_MAX and the next power of two: from here on a double rounds to infinity.
constexpr double FloatOverflowBound = 0x1.ffffffp127;

// Counts open brackets in one pass without recursion, so deep input costs no stack here. Brackets
// inside strings don't count: {"a": "[[["} has depth 1. Depth 64 passes and the 65th open bracket
// fails. Malformed text is left for the parser to refuse.
bool NestingWithinLimit(std::string_view text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MaxNesting) {
                return false;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

std::string Quoted(const std::string& key) { return Json(key).dump(); }

// The JSON reader stores non-negative integers as unsigned and negative ones as signed, so each
// form gets its own range check before the cast. 2147483647 is accepted, 2147483648 gives nullopt,
// and so does 3.0, which is stored as a float.
std::optional<int> ReadInt(const Json& value) {
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            return static_cast<int>(v);
        }
        return std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
            return static_cast<int>(v);
        }
    }
    return std::nullopt;
}

std::optional<float> ReadFloat(const Json& value) {
    if (!value.is_number()) {
        return std::nullopt;
    }
    const double v = value.get<double>();
    // The check is made on the double, before narrowing. A value just above FLT_MAX but under the
    // bound still rounds down to FLT_MAX and is kept.
    if (!std::isfinite(v) || std::fabs(v) >= FloatOverflowBound) {
        return std::nullopt;
    }
    return static_cast<float>(v);
}

// The double that prints as the float's shortest decimal ("0.1", not "0.10000000149011612"),
// provided it still reads back to the very same float; otherwise the float's exact value.
double FloatAsJsonNumber(float value) {
    char buf[64];
    const auto written = std::to_chars(buf, buf + sizeof(buf), value);
    double shortest = 0.0;
    const auto read = std::from_chars(buf, written.ptr, shortest);
    // Comparing bits rather than values keeps -0 apart from 0. It also catches a decimal that,
    // rounded first to double and then to float, lands on a neighbouring float.
    if (read.ec == std::errc() &&
        std::bit_cast<std::uint32_t>(static_cast<float>(shortest)) == std::bit_cast<std::uint32_t>(value)) {
        return shortest;
    }
    return static_cast<double>(value);
}

PrefsParseResult Reject(std::string why) {
    PrefsParseResult result;
    result.error = std::move(why);
    return result;
}
}  // namespace

PrefsParseResult ParsePrefsJson(std::string_view text) {
    if (text.size() > MaxFileBytes) {
        return Reject("file is larger than 16 MiB");
    }
    if (!NestingWithinLimit(text)) {
        return Reject("nesting is deeper than " + std::to_string(MaxNesting) + " levels");
    }
    Json root;
    try {
        root = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        return Reject(e.what());
    }
    if (!root.is_object()) {
        return Reject("top level is not an object");
    }
    const auto version = root.find("version");
    if (version == root.end()) {
        return Reject("\"version\" is missing");
    }
    // The type is tested first so that 1.0 is refused as a version; ReadInt then also covers
    // numbers too large for an int.
    if (!version->is_number_integer() || ReadInt(*version) != PrefsFormatVersion) {
        return Reject("\"version\" is " + version->dump() + ", expected " + std::to_string(PrefsFormatVersion));
    }

    PrefsContent content;
    for (const char* section : {"ints", "floats"}) {
        const auto found = root.find(section);
        if (found == root.end()) {
            continue;
        }
        if (!found->is_object()) {
            return Reject(std::string("\"") + section + "\" is not an object");
        }
        const bool ints = section[0] == 'i';
        for (const auto& [key, value] : found->items()) {
            PrefValue parsed;
            if (ints) {
                const auto v = ReadInt(value);
                if (!v) {
                    return Reject("int " + Quoted(key) + " is " + value.dump() + ", not a 32-bit integer");
                }
                parsed.type = PrefType::Int;
                parsed.intValue = *v;
            } else {
                const auto v = ReadFloat(value);
                if (!v) {
                    return Reject("float " + Quoted(key) + " is " + value.dump() + ", not a finite 32-bit float");
                }
                parsed.type = PrefType::Float;
                parsed.floatValue = *v;
            }
            // Both sections fill one map, so emplace fails when "floats" repeats a key already
            // taken from "ints". A key repeated inside one section has been merged by the JSON
            // reader before this point.
            if (!content.values.emplace(key, parsed).second) {
                return Reject("key " + Quoted(key) + " is both an int and a float");
            }
        }
    }
    // Other members are kept as compact JSON text, so PrefsContent need not hold JSON objects.
    for (const auto& [name, value] : root.items()) {
        if (name != "version" && name != "ints" && name != "floats") {
            content.otherSections.emplace(name, value.dump());
        }
    }
    PrefsParseResult result;
    result.content = std::move(content);
    return result;
}

std::string PrefsJsonText(const PrefsContent& content) {
    Json ints = Json::object();
    Json floats = Json::object();
    for (const auto& [key, value] : content.values) {
        if (value.type == PrefType::Int) {
            ints[key] = value.intValue;
        } else {
            floats[key] = FloatAsJsonNumber(value.floatValue);
        }
    }
    Json root = Json::object();
    for (const auto& [name, text] : content.otherSections) {
        root[name] = Json::parse(text);
    }
    // Set after the other sections, so that the store's own three members win if otherSections
    // ever holds one of their names.
    root["version"] = PrefsFormatVersion;
    root["ints"] = std::move(ints);
    root["floats"] = std::move(floats);
    return root.dump(2) + "\n";
}

// Dumping is the test itself: the JSON library throws on text that is not UTF-8, so this answer
// agrees with what PrefsJsonText can write.
bool IsStorableKey(std::string_view key) {
    try {
        (void)Json(std::string(key)).dump();
        return true;
    } catch (const Json::exception&) {
        return false;
    }
}
