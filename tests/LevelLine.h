#pragma once

#include <charconv>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The line the game prints at each level's end, "level N: Scene won|lost at X.XX s", taken apart
// by hand: tools read it so, and a regular expression costs every test file that includes it
// seconds of compile time. A line of any other shape, or with a time not written to two decimals,
// is no level line.
struct LevelLine {
    int level = 0;
    std::string scene;
    bool won = false;
    double seconds = 0.0;
};

namespace LevelLineDetail {
inline bool Take(std::string_view& text, std::string_view prefix) {
    if (text.substr(0, prefix.size()) != prefix) {
        return false;
    }
    text.remove_prefix(prefix.size());
    return true;
}
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
}  // namespace LevelLineDetail

// One line, without its newline.
inline std::optional<LevelLine> ParseLevelLine(std::string_view text) {
    using namespace LevelLineDetail;
    LevelLine out;
    if (!Take(text, "level ") || text.empty() || !IsDigit(text.front())) {
        return std::nullopt;
    }
    const auto [afterLevel, error] = std::from_chars(text.data(), text.data() + text.size(), out.level);
    if (error != std::errc()) {
        return std::nullopt;
    }
    text.remove_prefix(static_cast<size_t>(afterLevel - text.data()));
    if (!Take(text, ": ")) {
        return std::nullopt;
    }
    size_t nameEnd = 0;
    while (nameEnd < text.size() && IsLetter(text[nameEnd])) {
        ++nameEnd;
    }
    if (nameEnd == 0) {
        return std::nullopt;
    }
    out.scene = std::string(text.substr(0, nameEnd));
    text.remove_prefix(nameEnd);
    if (Take(text, " won at ")) {
        out.won = true;
    } else if (!Take(text, " lost at ")) {
        return std::nullopt;
    }
    // Whole seconds, a point, exactly two decimals, " s" and nothing after.
    size_t whole = 0;
    while (whole < text.size() && IsDigit(text[whole])) {
        ++whole;
    }
    if (whole == 0 || text.size() != whole + 5 || text[whole] != '.' || !IsDigit(text[whole + 1]) ||
        !IsDigit(text[whole + 2]) || text.substr(whole + 3) != " s") {
        return std::nullopt;
    }
    out.seconds = std::stod(std::string(text.substr(0, whole + 3)));
    return out;
}

// A run's standard output made of level lines only, each ended by its newline; nothing when any
// line is of another shape or the last one has no newline.
inline std::optional<std::vector<LevelLine>> ParseLevelLines(std::string_view out) {
    std::vector<LevelLine> lines;
    while (!out.empty()) {
        const size_t end = out.find('\n');
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        std::optional<LevelLine> line = ParseLevelLine(out.substr(0, end));
        if (!line) {
            return std::nullopt;
        }
        lines.push_back(std::move(*line));
        out.remove_prefix(end + 1);
    }
    return lines;
}

// Whether `out` is exactly these won levels, one line each, from level 1 on.
inline bool AreWonLevels(std::string_view out, std::initializer_list<std::string_view> scenes) {
    const std::optional<std::vector<LevelLine>> lines = ParseLevelLines(out);
    if (!lines || lines->size() != scenes.size()) {
        return false;
    }
    int level = 1;
    auto scene = scenes.begin();
    for (const LevelLine& line : *lines) {
        if (line.level != level++ || line.scene != *scene++ || !line.won) {
            return false;
        }
    }
    return true;
}
