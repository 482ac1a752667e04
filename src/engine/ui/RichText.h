#pragma once

#include "engine/math/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One stretch of a label drawn in one style.
struct RichTextRun {
    std::string text;
    Color color;
    bool bold = false;
    bool italic = false;
    float size = 0.0f;
};

// The label markup the game writes: <color=red>, <color=#RRGGBB>, <color=#RRGGBBAA> (also #RGB,
// #RGBA, and the value in quotes), <b>, <i>, <size=N> (or N%), each closed by its </tag>. Tag
// names and colour names are case-insensitive. Anything else in angle brackets, or a tag whose value
// does not parse, is ordinary text. A closing tag with nothing open is dropped.
std::vector<RichTextRun> ParseRichText(std::string_view text, const Color& baseColor = Color::white(),
                                       float baseSize = 36.0f);

// The text a player reads: the same as joining the runs of ParseRichText.
std::string StripRichText(std::string_view text);

// red, green, blue, yellow, white, black, orange, cyan, magenta, grey/gray, purple; or #hex.
std::optional<Color> ParseRichTextColor(std::string_view value);
