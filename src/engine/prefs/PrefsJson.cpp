#include "engine/prefs/PrefsJson.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::json;

// A save file needs three levels; the rest is room for sections a newer build may add.
constexpr int MaxNesting = 64;
// Halfway between FLT_MAX and the next power of two: from here on a double rounds to infinity.
constexpr double FloatOverflowBound = 0x1.ffffffp127;

bool NestingWithinLimit(std::string_view text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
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

// Longest piece of the file's own text put into a message.
constexpr size_t MaxShownChars = 60;

// A text from the file as it can go into a one-line message on a terminal: control bytes and
// bytes beyond ASCII escaped (a save's raw bytes could drive the terminal), long ones cut.
std::string Printable(std::string_view text, size_t maxChars = MaxShownChars) {
    std::string out;
    size_t shown = 0;
    for (const char c : text) {
        if (shown == maxChars) {
            out += "...";
            break;
        }
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u >= 0x7f) {
            static const char digits[] = "0123456789abcdef";
            out += "\\x";
            out += digits[u >> 4];
            out += digits[u & 0x0f];
        } else {
            out += c;
        }
        ++shown;
    }
    return out;
}

std::string Quoted(const std::string& key) { return Printable(Json(key).dump()); }
std::string Shown(const Json& value) {
    return Printable(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

// Notes keys written twice in one object, while the reader goes; the reader keeps the last.
class DuplicateKeys {
public:
    bool operator()(int, Json::parse_event_t event, Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start:
                objects.push_back({lastKey, {}});
                break;
            case Json::parse_event_t::object_end:
                if (!objects.empty()) {
                    objects.pop_back();
                }
                break;
            case Json::parse_event_t::key:
                lastKey = parsed.get<std::string>();
                if (!objects.empty() && !objects.back().keys.insert(lastKey).second) {
                    const std::string where = objects.size() == 1 ? "the file" : Quoted(objects.back().name);
                    found.push_back("key " + Quoted(lastKey) + " is written twice in " + where + "; kept the last value");
                }
                break;
            default:
                break;
        }
        return true;
    }
    std::vector<std::string> found;

private:
    struct Object {
        std::string name;
        std::set<std::string> keys;
    };
    std::vector<Object> objects;
    std::string lastKey;
};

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
    // A whole number written as a float ("3.0", a hand edit or another writer): nothing is lost.
    if (value.is_number_float()) {
        const double v = value.get<double>();
        if (std::isfinite(v) && std::trunc(v) == v && v >= std::numeric_limits<int>::min() &&
            v <= std::numeric_limits<int>::max()) {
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
    if (read.ec == std::errc() &&
        std::bit_cast<std::uint32_t>(static_cast<float>(shortest)) == std::bit_cast<std::uint32_t>(value)) {
        return shortest;
    }
    return static_cast<double>(value);
}

bool IsJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Whether a text that cannot be read is a save of this game that was damaged (PrefsRejection).
bool StartsLikeASave(std::string_view text) {
    if (text.substr(0, 3) == "\xef\xbb\xbf") {
        text.remove_prefix(3);
    }
    size_t i = 0;
    const auto skipSpace = [&] {
        while (i < text.size() && IsJsonSpace(text[i])) {
            ++i;
        }
    };
    skipSpace();
    if (i == text.size()) {
        return true;
    }
    if (text[i++] != '{') {
        return false;
    }
    skipSpace();
    if (i == text.size() || text[i] == '}') {
        return true;
    }
    if (text[i++] != '"') {
        return false;
    }
    const size_t close = text.find('"', i);
    const std::string_view name = text.substr(i, close == std::string_view::npos ? std::string_view::npos : close - i);
    for (const std::string_view member : {"floats", "ints", "version"}) {
        if (close == std::string_view::npos ? member.substr(0, name.size()) == name : member == name) {
            return true;
        }
    }
    return false;
}

PrefsParseResult Reject(std::string why, std::string_view text) {
    PrefsParseResult result;
    result.error = std::move(why);
    result.rejection = StartsLikeASave(text) ? PrefsRejection::DamagedSave : PrefsRejection::NotASave;
    return result;
}
// A save names the format it was written in: a newer one is the player's progress this build
// cannot keep, any other is no save of ours.
std::optional<PrefsParseResult> VersionProblem(const Json& root, std::string_view text) {
    const auto version = root.find("version");
    if (version == root.end()) {
        return Reject("\"version\" is missing", text);
    }
    if (version->is_number_integer() &&
        (version->is_number_unsigned() ? version->get<std::uint64_t>() > PrefsFormatVersion
                                       : version->get<std::int64_t>() > PrefsFormatVersion)) {
        PrefsParseResult result;
        result.error = "it was written by a newer version of the game (save format " + Shown(*version) +
                       "; this build reads format " + std::to_string(PrefsFormatVersion) + ")";
        result.rejection = PrefsRejection::NewerSave;
        return result;
    }
    if (!version->is_number_integer() || ReadInt(*version) != PrefsFormatVersion) {
        return Reject("\"version\" is " + Shown(*version) + ", expected " + std::to_string(PrefsFormatVersion), text);
    }
    return std::nullopt;
}

// One value of the "ints" or "floats" section; what is not one of its type is dropped, and said so.
std::optional<PrefValue> ReadValue(bool ints, const std::string& key, const Json& value,
                                   std::vector<std::string>& dropped) {
    PrefValue parsed;
    if (ints) {
        const auto v = ReadInt(value);
        if (!v) {
            dropped.push_back("int " + Quoted(key) + " is " + Shown(value) + ", not a 32-bit integer; dropped");
            return std::nullopt;
        }
        parsed.type = PrefType::Int;
        parsed.intValue = *v;
    } else {
        const auto v = ReadFloat(value);
        if (!v) {
            dropped.push_back("float " + Quoted(key) + " is " + Shown(value) +
                              ", not a finite 32-bit float; dropped");
            return std::nullopt;
        }
        parsed.type = PrefType::Float;
        parsed.floatValue = *v;
    }
    return parsed;
}

// The keys of both sections into CONTENT; a section that is not an object rejects the save.
std::optional<PrefsParseResult> ReadSections(const Json& root, std::string_view text, PrefsContent& content,
                                             std::vector<std::string>& dropped) {
    std::set<std::string> inBoth;
    for (const char* section : {"ints", "floats"}) {
        const auto found = root.find(section);
        if (found == root.end()) {
            continue;
        }
        if (!found->is_object()) {
            return Reject(std::string("\"") + section + "\" is not an object", text);
        }
        const bool ints = section[0] == 'i';
        for (const auto& [key, value] : found->items()) {
            const std::optional<PrefValue> parsed = ReadValue(ints, key, value, dropped);
            if (!parsed) {
                continue;
            }
            if (!content.values.emplace(key, *parsed).second) {
                // Which of the two the game meant cannot be told: neither is kept.
                inBoth.insert(key);
            }
        }
    }
    for (const std::string& key : inBoth) {
        content.values.erase(key);
        dropped.push_back("key " + Quoted(key) + " is both an int and a float; dropped");
    }
    return std::nullopt;
}

// Sections of a later build are kept as they are, to be written back unchanged.
void KeepOtherSections(const Json& root, PrefsContent& content) {
    for (const auto& [name, value] : root.items()) {
        if (name != "version" && name != "ints" && name != "floats") {
            content.otherSections.emplace(name, value.dump());
        }
    }
}
}  // namespace

PrefsParseResult ParsePrefsJson(std::string_view text) {
    if (text.size() > MaxSaveBytes) {
        PrefsParseResult result;
        result.error = "it is " + std::to_string(text.size()) + " bytes, far more than any save";
        result.rejection = PrefsRejection::NotASave;
        return result;
    }
    if (!NestingWithinLimit(text)) {
        return Reject("nesting is deeper than " + std::to_string(MaxNesting) + " levels", text);
    }
    Json root;
    DuplicateKeys duplicates;
    try {
        root = Json::parse(text.begin(), text.end(), std::ref(duplicates));
    } catch (const Json::exception& e) {
        return Reject(Printable(e.what(), 200), text);
    }
    if (!root.is_object()) {
        return Reject("top level is not an object", text);
    }
    if (std::optional<PrefsParseResult> rejected = VersionProblem(root, text)) {
        return *std::move(rejected);
    }

    PrefsContent content;
    std::vector<std::string> dropped = std::move(duplicates.found);
    if (std::optional<PrefsParseResult> rejected = ReadSections(root, text, content, dropped)) {
        return *std::move(rejected);
    }
    KeepOtherSections(root, content);
    PrefsParseResult result;
    result.content = std::move(content);
    result.dropped = std::move(dropped);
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
    root["version"] = PrefsFormatVersion;
    root["ints"] = std::move(ints);
    root["floats"] = std::move(floats);
    return root.dump(2) + "\n";
}

bool IsStorableKey(std::string_view key) {
    try {
        (void)Json(std::string(key)).dump();
        return true;
    } catch (const Json::exception&) {
        return false;
    }
}
