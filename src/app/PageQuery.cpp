#include "app/PageQuery.h"

#include "app/CommandLine.h"
#include "engine/text/ParseNumber.h"

#include <algorithm>
#include <optional>

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// As a form encodes it: "+" a space, "%XX" a byte. A broken escape is no value at all.
std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%') {
            const int high = i + 1 < text.size() ? HexDigit(text[i + 1]) : -1;
            const int low = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
            if (high < 0 || low < 0) {
                return std::nullopt;
            }
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// What the command line says of `arguments`: empty when it takes them.
std::string CommandLineProblem(const std::vector<std::string>& arguments) {
    std::vector<const char*> argv{"homestead"};
    for (const std::string& a : arguments) {
        argv.push_back(a.c_str());
    }
    const CommandLine line = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    return line.action == CommandLine::Action::Error ? line.text : std::string();
}

// "1" or "0": a switch of the address.
std::optional<bool> Switch(const std::string& value) {
    if (value == "1") return true;
    if (value == "0") return false;
    return std::nullopt;
}
}  // namespace

PageQuery DecodePageQuery(std::string_view search, const std::vector<std::string>& sceneNames) {
    PageQuery query;
    if (!search.empty() && search.front() == '?') {
        search.remove_prefix(1);
    }
    std::optional<std::string> scene;
    std::optional<std::string> seed;
    std::optional<std::string> levels;
    bool autoplay = false;
    bool mute = false;
    while (!search.empty()) {
        const size_t amp = search.find('&');
        const std::string_view pair = search.substr(0, amp);
        search = amp == std::string_view::npos ? std::string_view() : search.substr(amp + 1);
        if (pair.empty()) {
            continue;
        }
        const size_t eq = pair.find('=');
        const std::optional<std::string> key = Unescape(pair.substr(0, eq));
        const std::optional<std::string> value =
            eq == std::string_view::npos ? std::optional<std::string>() : Unescape(pair.substr(eq + 1));
        const std::string shown(pair);
        if (!key || (*key != "scene" && *key != "seed" && *key != "autoplay" && *key != "levels" && *key != "mute" &&
                     *key != "log" && *key != "stats")) {
            query.warnings.push_back("address: unknown option '" + shown + "' ignored");
            continue;
        }
        const auto bad = [&](const std::string& why) {
            query.warnings.push_back("address: " + shown + " ignored: " + why);
        };
        if (!value || value->empty()) {
            bad("no value");
            continue;
        }
        if (*key == "scene") {
            const bool named = std::find(sceneNames.begin(), sceneNames.end(), *value) != sceneNames.end();
            const bool digits = value->find_first_not_of("0123456789") == std::string::npos;
            const std::optional<int> index = digits ? ParseNumber<int>(*value) : std::nullopt;
            const bool indexed = index && *index < static_cast<int>(sceneNames.size());
            if (named || indexed) {
                scene = *value;
            } else {
                std::string names;
                for (const std::string& n : sceneNames) {
                    names += (names.empty() ? "" : ", ") + n;
                }
                bad("no such scene (the scenes are " + names + ")");
            }
        } else if (*key == "seed" || *key == "levels") {
            const std::string problem = CommandLineProblem({"--" + *key, *value});
            if (!problem.empty()) {
                bad(problem);
            } else {
                (*key == "seed" ? seed : levels) = *value;
            }
        } else {
            const std::optional<bool> on = Switch(*value);
            if (!on) {
                bad("1 or 0");
                continue;
            }
            if (*key == "autoplay") autoplay = *on;
            if (*key == "mute") mute = *on;
            if (*key == "log") query.consoleLog = *on;
            if (*key == "stats") query.frameStats = *on;
        }
    }
    if (scene) {
        query.arguments.insert(query.arguments.end(), {"--scene", *scene});
    }
    if (seed) {
        query.arguments.insert(query.arguments.end(), {"--seed", *seed});
    }
    if (autoplay) {
        query.arguments.push_back("--autoplay");
    }
    if (levels) {
        query.arguments.insert(query.arguments.end(), {"--levels", *levels});
    }
    if (mute) {
        query.arguments.push_back("--mute");
    }
    return query;
}
