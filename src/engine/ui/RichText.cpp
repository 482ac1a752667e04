/*
 * Reads label markup through one scanner, Scan, which asks ReadTag at each '<' and splits the text
 * into literal stretches and known tags. ParseRichText turns these into styled runs, with stacks
 * for colour and size and counters for bold and italic; StripRichText keeps the literals alone.
 * Sharing the scanner is what makes both agree on what is a tag. The stretches are views into the
 * caller's text and are copied into strings before either function returns.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace {
struct NamedColor {
    const char* name;
    Color color;
};

constexpr float Byte(int v) { return static_cast<float>(v) / 255.0f; }

const NamedColor kNamedColors[] = {
    {"red", {1.0f, 0.0f, 0.0f, 1.0f}},
    {"green", {0.0f, 1.0f, 0.0f, 1.0f}},
    {"blue", {0.0f, 0.0f, 1.0f, 1.0f}},
    {"yellow", {1.0f, 1.0f, 0.0f, 1.0f}},
    {"white", {1.0f, 1.0f, 1.0f, 1.0f}},
    {"black", {0.0f, 0.0f, 0.0f, 1.0f}},
    {"orange", {1.0f, Byte(0xA5), 0.0f, 1.0f}},
    {"cyan", {0.0f, 1.0f, 1.0f, 1.0f}},
    {"magenta", {1.0f, 0.0f, 1.0f, 1.0f}},
    {"grey", {Byte(0x80), Byte(0x80), Byte(0x80), 1.0f}},
    {"gray", {Byte(0x80), Byte(0x80), Byte(0x80), 1.0f}},
    {"purple", {Byte(0x80), 0.0f, Byte(0x80), 1.0f}},
};

// std::tolower is undefined for negative values other than EOF, which a plain char above 127 can
// be, hence the cast to unsigned char.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) {
            return false;
        }
    }
    return true;
}

// Gives -1 for a character that is no hex digit, which ParseRichTextColor takes as a reason to
// reject the colour.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    c = Lower(c);
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// Removes one pair of matching quotes; a lone or mismatched quote stays in the value. The length
// check keeps a single quote character from counting as both ends.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

enum class TagKind { Color, Bold, Italic, Size };

struct Tag {
    TagKind kind = TagKind::Bold;
    bool closing = false;
    Color color;
    float size = 0.0f;
    bool sizeIsPercent = false;
    size_t length = 0;  // characters from '<' to '>' inclusive
};

// Accepts forms such as 40, 40px and 150%. The number must fill all that is left after the suffix,
// so "40 px" fails on its space. Zero, negative, infinite and NaN sizes are refused.
std::optional<float> ParseSize(std::string_view v, bool& percent) {
    percent = false;
    if (!v.empty() && v.back() == '%') {
        percent = true;
        v.remove_suffix(1);
    } else if (v.size() > 2 && EqualsIgnoreCase(v.substr(v.size() - 2), "px")) {
        v.remove_suffix(2);
    }
    float out = 0.0f;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    if (ec != std::errc() || end != v.data() + v.size() || !std::isfinite(out) || out <= 0.0f) {
        return std::nullopt;
    }
    return out;
}

// A known tag starting at text[at] == '<', or nothing.
std::optional<Tag> ReadTag(std::string_view text, size_t at) {
    // The first '>' ends the tag, even one inside quotes. In "a < b <b>" the first '<' gets the
    // body " b <b", which is no known name, so it stays text and Scan finds the real tag further
    // on.
    const size_t close = text.find('>', at + 1);
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view body = text.substr(at + 1, close - at - 1);
    Tag tag;
    tag.length = close - at + 1;
    if (!body.empty() && body.front() == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    const size_t eq = body.find('=');
    // Without an '=' eq is npos, and substr then takes the whole body as the name.
    const std::string_view name = body.substr(0, eq);
    const std::string_view value = eq == std::string_view::npos ? std::string_view() : Unquote(body.substr(eq + 1));
    const bool hasValue = eq != std::string_view::npos;
    if (EqualsIgnoreCase(name, "b") || EqualsIgnoreCase(name, "i")) {
        if (hasValue) {
            return std::nullopt;
        }
        tag.kind = Lower(name[0]) == 'b' ? TagKind::Bold : TagKind::Italic;
        return tag;
    }
    if (EqualsIgnoreCase(name, "color")) {
        tag.kind = TagKind::Color;
        if (tag.closing) {
            // A closing tag must carry no value: </color> closes, </color=red> is plain text.
            return hasValue ? std::nullopt : std::optional<Tag>(tag);
        }
        const auto c = ParseRichTextColor(value);
        if (!hasValue || !c) {
            return std::nullopt;
        }
        tag.color = *c;
        return tag;
    }
    if (EqualsIgnoreCase(name, "size")) {
        tag.kind = TagKind::Size;
        if (tag.closing) {
            return hasValue ? std::nullopt : std::optional<Tag>(tag);
        }
        const auto s = hasValue ? ParseSize(value, tag.sizeIsPercent) : std::nullopt;
        if (!s) {
            return std::nullopt;
        }
        tag.size = *s;
        return tag;
    }
    return std::nullopt;
}

// Walks the text, calling onText for literal stretches and onTag for each known tag.
template <typename OnText, typename OnTag>
void Scan(std::string_view text, OnText&& onText, OnTag&& onTag) {
    // literalStart marks the first character not yet handed out. An unknown tag moves i on by one
    // only, so its characters stay in the pending stretch and a known tag inside it is still
    // found.
    size_t literalStart = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            if (const auto tag = ReadTag(text, i)) {
                if (i > literalStart) {
                    onText(text.substr(literalStart, i - literalStart));
                }
                onTag(*tag);
                i += tag->length;
                literalStart = i;
                continue;
            }
        }
        ++i;
    }
    if (text.size() > literalStart) {
        onText(text.substr(literalStart));
    }
}
}  // namespace

std::optional<Color> ParseRichTextColor(std::string_view value) {
    value = Unquote(value);
    if (!value.empty() && value.front() == '#') {
        const std::string_view hex = value.substr(1);
        // The loop reads eight digits at most, which keeps it inside the array; longer values end
        // in the default case of the switch.
        int digits[8] = {};
        for (size_t i = 0; i < hex.size() && i < 8; ++i) {
            digits[i] = HexDigit(hex[i]);
            if (digits[i] < 0) {
                return std::nullopt;
            }
        }
        switch (hex.size()) {
            case 3:
            case 4: {
                // One digit stands for the same digit twice: 8 gives 8 * 17 = 136, which is 0x88,
                // and F gives 255. Alpha is opaque unless a fourth digit sets it.
                auto channel = [&](size_t i) { return Byte(digits[i] * 17); };
                return Color(channel(0), channel(1), channel(2), hex.size() == 4 ? channel(3) : 1.0f);
            }
            case 6:
            case 8: {
                // Two digits make one channel: A5 gives 10 * 16 + 5 = 165.
                auto channel = [&](size_t i) { return Byte(digits[2 * i] * 16 + digits[2 * i + 1]); };
                return Color(channel(0), channel(1), channel(2), hex.size() == 8 ? channel(3) : 1.0f);
            }
            default:
                return std::nullopt;
        }
    }
    for (const auto& named : kNamedColors) {
        if (EqualsIgnoreCase(value, named.name)) {
            return named.color;
        }
    }
    return std::nullopt;
}

std::vector<RichTextRun> ParseRichText(std::string_view text, const Color& baseColor, float baseSize) {
    std::vector<RichTextRun> runs;
    // The base style sits at the bottom of both stacks and is not popped, so back() is valid
    // however many closing tags come.
    std::vector<Color> colors{baseColor};
    std::vector<float> sizes{baseSize};
    int bold = 0;
    int italic = 0;
    Scan(
        text,
        [&](std::string_view literal) {
            const bool b = bold > 0;
            const bool it = italic > 0;
            if (!runs.empty()) {
                RichTextRun& last = runs.back();
                // Tags that leave the style unchanged do not split a run: "a<b></b>c" gives the
                // single run "ac".
                if (last.color == colors.back() && last.size == sizes.back() && last.bold == b && last.italic == it) {
                    last.text.append(literal);
                    return;
                }
            }
            runs.push_back({std::string(literal), colors.back(), b, it, sizes.back()});
        },
        [&](const Tag& tag) {
            switch (tag.kind) {
                case TagKind::Bold:
                    // Counting lets bold nest, so in <b><b>x</b>y</b> the y is still bold.
                    // Stopping at zero keeps a stray </b> from cancelling a later <b>.
                    bold = tag.closing ? (bold > 0 ? bold - 1 : 0) : bold + 1;
                    break;
                case TagKind::Italic:
                    italic = tag.closing ? (italic > 0 ? italic - 1 : 0) : italic + 1;
                    break;
                case TagKind::Color:
                    // Each kind of tag keeps its own state, so pairs may overlap: a </color>
                    // before the </b> opened inside it ends the colour and leaves bold on.
                    if (!tag.closing) {
                        colors.push_back(tag.color);
                    } else if (colors.size() > 1) {
                        colors.pop_back();
                    }
                    break;
                case TagKind::Size:
                    if (!tag.closing) {
                        // Percentages are of baseSize, not of the enclosing size: with a base of
                        // 36, 50% gives 18 even inside <size=72>.
                        sizes.push_back(tag.sizeIsPercent ? baseSize * tag.size / 100.0f : tag.size);
                    } else if (sizes.size() > 1) {
                        sizes.pop_back();
                    }
                    break;
            }
        });
    return runs;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    Scan(text, [&](std::string_view literal) { out.append(literal); }, [](const Tag&) {});
    return out;
}
