/*
 * Translates the query string of a web address into command line words, page switches and
 * warnings. The string is cut at "&" and then at "=", and only afterwards are the pieces
 * unescaped, so an escaped separator stays part of its key or value. Accepted options are gathered
 * first and written out at the end, which makes repeats collapse to the last accepted value and
 * gives the arguments a fixed order. Seeds and level counts are judged by the command line parser
 * itself, so both entrances share one set of rules.
 */
#include "app/PageQuery.h"

#include "app/CommandLine.h"
#include "engine/text/ParseNumber.h"

#include <algorithm>
#include <optional>

namespace {
// Gives -1 for a character that is no hex digit, which the caller takes as a broken escape.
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
            // An escape cut off by the end of the text counts as broken too. "%41" gives 4 * 16 +
            // 1 = 65, the letter A, while "%4" has no low digit and fails.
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
    // The first slot is the program's name, as in a real argv. The pointers borrow from the
    // strings in arguments, which outlive the parse.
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

// What the address asks for, each option as last given.
struct Asked {
    // An unset optional means the option was not asked for, and AddArguments then leaves it out.
    std::optional<std::string> scene;
    std::optional<std::string> seed;
    std::optional<std::string> levels;
    bool autoplay = false;
    bool mute = false;
};

// This list and TakeOption have to agree: a key added only here would end among the switches there
// and be dropped without a warning.
bool KnownOption(const std::string& key) {
    return key == "scene" || key == "seed" || key == "autoplay" || key == "levels" || key == "mute" || key == "log" ||
           key == "stats";
}

// One option with its value into ASKED (or QUERY's page switches); why it is ignored when it is.
std::string TakeOption(const std::string& key, const std::string& value, const std::vector<std::string>& sceneNames,
                       Asked& asked, PageQuery& query) {
    if (key == "scene") {
        const bool named = std::find(sceneNames.begin(), sceneNames.end(), value) != sceneNames.end();
        // Allowing digits only keeps signs out, so "-1" is no index and the check below needs just
        // the upper bound. With four scenes, 0 to 3 pass.
        const bool digits = value.find_first_not_of("0123456789") == std::string::npos;
        const std::optional<int> index = digits ? ParseNumber<int>(value) : std::nullopt;
        const bool indexed = index && *index < static_cast<int>(sceneNames.size());
        if (named || indexed) {
            asked.scene = value;
            return {};
        }
        std::string names;
        for (const std::string& n : sceneNames) {
            names += (names.empty() ? "" : ", ") + n;
        }
        return "no such scene (the scenes are " + names + ")";
    }
    if (key == "seed" || key == "levels") {
        // The option is tried alone on the real parser, and its complaint becomes the reason in
        // the warning.
        const std::string problem = CommandLineProblem({"--" + key, value});
        if (!problem.empty()) {
            return problem;
        }
        (key == "seed" ? asked.seed : asked.levels) = value;
        return {};
    }
    // The four switches are what remains here. A later "0" undoes an earlier "1", but a bad value
    // returns before anything is changed, so the earlier one stands.
    const std::optional<bool> on = Switch(value);
    if (!on) {
        return "1 or 0";
    }
    if (key == "autoplay") asked.autoplay = *on;
    if (key == "mute") asked.mute = *on;
    if (key == "log") query.consoleLog = *on;
    if (key == "stats") query.frameStats = *on;
    return {};
}

// The run's arguments, in the command line's own order whatever the address's.
void AddArguments(const Asked& asked, PageQuery& query) {
    if (asked.scene) {
        query.arguments.insert(query.arguments.end(), {"--scene", *asked.scene});
    }
    if (asked.seed) {
        query.arguments.insert(query.arguments.end(), {"--seed", *asked.seed});
    }
    if (asked.autoplay) {
        query.arguments.push_back("--autoplay");
    }
    if (asked.levels) {
        query.arguments.insert(query.arguments.end(), {"--levels", *asked.levels});
    }
    if (asked.mute) {
        query.arguments.push_back("--mute");
    }
}
}  // namespace

PageQuery DecodePageQuery(std::string_view search, const std::vector<std::string>& sceneNames) {
    PageQuery query;
    if (!search.empty() && search.front() == '?') {
        search.remove_prefix(1);
    }
    Asked asked;
    while (!search.empty()) {
        const size_t amp = search.find('&');
        // Without a further "&", find gives npos and substr takes all the rest; the next line then
        // empties search and ends the loop.
        const std::string_view pair = search.substr(0, amp);
        search = amp == std::string_view::npos ? std::string_view() : search.substr(amp + 1);
        if (pair.empty()) {
            continue;
        }
        const size_t eq = pair.find('=');
        const std::optional<std::string> key = Unescape(pair.substr(0, eq));
        // Only the first "=" splits, so a value may itself contain one. A key without "=" has no
        // value and is refused below.
        const std::optional<std::string> value =
            eq == std::string_view::npos ? std::optional<std::string>() : Unescape(pair.substr(eq + 1));
        const std::string shown(pair);
        if (!key || !KnownOption(*key)) {
            query.warnings.push_back("address: unknown option '" + shown + "' ignored");
            continue;
        }
        // Empty values stop here, before the digits test in TakeOption, which an empty string
        // would pass.
        const std::string why = !value || value->empty() ? "no value" : TakeOption(*key, *value, sceneNames, asked, query);
        if (!why.empty()) {
            query.warnings.push_back("address: " + shown + " ignored: " + why);
        }
    }
    AddArguments(asked, query);
    return query;
}
