#include "backend/draw/TextLayout.h"

#include "backend/draw/FontAtlas.h"

#include <algorithm>
#include <cmath>

namespace {
// A code point with the style it is drawn in and its advance in box units.
struct Item {
    char32_t cp = 0;
    int run = 0;
    int pixelSize = 0;
    float unitsPerPixel = 1.0f;
    float advance = 0.0f;
};

struct Line {
    size_t begin = 0;  // items [begin, end)
    size_t end = 0;
    float width = 0.0f;
    float ascent = 0.0f;
    float height = 0.0f;
};

bool IsSpace(char32_t cp) { return cp == U' ' || cp == U'\t'; }

int PixelSizeFor(float size, float pixelsPerUnit) {
    const float exact = std::clamp(size * pixelsPerUnit, 0.0f, 400.0f);
    if (exact <= 48.0f) {
        return static_cast<int>(std::lround(exact));
    }
    // Large text comes in steps of 3 %, a difference no one sees at that size: a caption growing
    // in a tween then reuses a few rasterisations instead of filling the atlas with one per frame.
    const float step = std::log(1.03f);
    return static_cast<int>(std::lround(std::exp(std::round(std::log(exact) / step) * step)));
}

struct Layouter {
    const std::vector<RichTextRun>& runs;
    const TextBox& box;
    FontAtlas& font;
    std::vector<Item> items;
    std::vector<Line> lines;
    bool roomy = true;

    void Collect() {
        for (size_t r = 0; r < runs.size(); ++r) {
            const RichTextRun& run = runs[r];
            const int px = PixelSizeFor(run.size, box.pixelsPerUnit);
            if (px < 1) {
                continue;
            }
            const float upp = run.size / static_cast<float>(px);
            for (size_t i = 0; i < run.text.size();) {
                Item it;
                it.cp = NextCodePoint(run.text, i);
                if (it.cp == U'\r') {
                    continue;
                }
                it.run = static_cast<int>(r);
                it.pixelSize = px;
                it.unitsPerPixel = upp;
                if (it.cp != U'\n') {
                    const char32_t shown = it.cp == U'\t' ? U' ' : it.cp;
                    if (const GlyphInfo* g = font.Glyph(shown, px, run.bold, run.italic)) {
                        it.advance = g->advance * upp * (it.cp == U'\t' ? 4.0f : 1.0f);
                    } else {
                        roomy = false;
                    }
                }
                items.push_back(it);
            }
        }
    }

    void Measure(Line& line) const {
        line.width = 0.0f;
        size_t last = line.end;
        while (last > line.begin && IsSpace(items[last - 1].cp)) {
            --last;  // trailing spaces do not count towards alignment
        }
        for (size_t i = line.begin; i < last; ++i) {
            line.width += items[i].advance;
        }
        line.ascent = 0.0f;
        line.height = 0.0f;
        const auto addMetrics = [&](const Item& it) {
            const FontMetrics m = font.Metrics(it.pixelSize, runs[static_cast<size_t>(it.run)].bold);
            line.ascent = std::max(line.ascent, m.ascender * it.unitsPerPixel);
            line.height = std::max(line.height, m.lineHeight * it.unitsPerPixel);
        };
        for (size_t i = line.begin; i < line.end; ++i) {
            addMetrics(items[i]);
        }
        if (line.height == 0.0f && line.begin < items.size()) {
            addMetrics(items[line.begin]);  // an empty line is as tall as the newline that made it
        }
    }

    // Breaks at `width`; no widows: a wrapped paragraph whose last line would be one word alone
    // is broken narrower (as many lines, the last with two words or more) where that can be done.
    void BreakLines() {
        BreakLinesAt(box.width);
        if (!HasWidow()) {
            return;
        }
        const std::vector<Line> plain = lines;
        for (float share = 0.96f; share > 0.55f; share -= 0.04f) {
            BreakLinesAt(box.width * share);
            if (lines.size() == plain.size() && !HasWidow()) {
                return;
            }
        }
        lines = plain;
    }

    int WordsOn(const Line& line) const {
        int words = 0;
        bool inWord = false;
        for (size_t i = line.begin; i < line.end; ++i) {
            const bool letter = !IsSpace(items[i].cp) && items[i].cp != U'\n';
            words += letter && !inWord ? 1 : 0;
            inWord = letter;
        }
        return words;
    }

    // A paragraph of two lines or more (lines between "\n"s) ending in a line of one word.
    bool HasWidow() const {
        for (size_t l = 1; l < lines.size(); ++l) {
            const bool wrapped = items[lines[l - 1].end].cp != U'\n';  // not a line of its own
            const bool last = l + 1 == lines.size() || items[lines[l].end].cp == U'\n';
            if (wrapped && last && WordsOn(lines[l]) == 1) {
                return true;
            }
        }
        return false;
    }

    void BreakLinesAt(float width) {
        lines.clear();
        size_t lineBegin = 0;
        float lineWidth = 0.0f;  // up to the end of the last word on the line
        size_t i = 0;
        while (i < items.size()) {
            if (items[i].cp == U'\n') {
                lines.push_back({lineBegin, i});
                lineBegin = i + 1;
                lineWidth = 0.0f;
                ++i;
                continue;
            }
            // The next word and the spaces before it.
            size_t wordBegin = i;
            float spaces = 0.0f;
            while (wordBegin < items.size() && IsSpace(items[wordBegin].cp)) {
                spaces += items[wordBegin].advance;
                ++wordBegin;
            }
            size_t wordEnd = wordBegin;
            float word = 0.0f;
            while (wordEnd < items.size() && items[wordEnd].cp != U'\n' && !IsSpace(items[wordEnd].cp)) {
                word += items[wordEnd].advance;
                ++wordEnd;
            }
            const bool lineHasWord = lineWidth > 0.0f;
            if (lineHasWord && wordEnd > wordBegin && lineWidth + spaces + word > width + 0.01f) {
                lines.push_back({lineBegin, i});
                lineBegin = wordBegin;  // the spaces at the break are dropped
                lineWidth = word;
            } else {
                lineWidth += spaces + word;
            }
            i = wordEnd;
        }
        lines.push_back({lineBegin, items.size()});
        for (Line& line : lines) {
            Measure(line);
        }
    }

    void Place(std::vector<PlacedGlyph>& out) {
        float total = 0.0f;
        for (const Line& line : lines) {
            total += line.height;
        }
        const TextAlignment a = box.alignment;
        const bool top = a == TextAlignment::TopLeft || a == TextAlignment::Top || a == TextAlignment::TopRight;
        const bool bottom =
            a == TextAlignment::BottomLeft || a == TextAlignment::Bottom || a == TextAlignment::BottomRight;
        const bool left = a == TextAlignment::TopLeft || a == TextAlignment::Left || a == TextAlignment::BottomLeft;
        const bool right = a == TextAlignment::TopRight || a == TextAlignment::Right || a == TextAlignment::BottomRight;
        float lineTop = top ? box.height : (bottom ? total : (box.height + total) * 0.5f);
        const float atlas = static_cast<float>(FontAtlas::AtlasSize);
        for (const Line& line : lines) {
            // The line's extra leading sits below the ascent, as fonts lay it out.
            const float baseline = lineTop - line.ascent;
            float pen = left ? 0.0f : (right ? box.width - line.width : (box.width - line.width) * 0.5f);
            for (size_t i = line.begin; i < line.end; ++i) {
                const Item& it = items[i];
                const RichTextRun& run = runs[static_cast<size_t>(it.run)];
                if (!IsSpace(it.cp) && it.cp != U'\n') {
                    const GlyphInfo* g = font.Glyph(it.cp, it.pixelSize, run.bold, run.italic);
                    if (g == nullptr) {
                        roomy = false;
                    } else if (g->width > 0 && g->height > 0) {
                        PlacedGlyph p;
                        p.x = pen + static_cast<float>(g->bearingX) * it.unitsPerPixel;
                        p.width = static_cast<float>(g->width) * it.unitsPerPixel;
                        p.height = static_cast<float>(g->height) * it.unitsPerPixel;
                        p.y = baseline + static_cast<float>(g->bearingY) * it.unitsPerPixel - p.height;
                        p.uv0 = {static_cast<float>(g->atlasX) / atlas, static_cast<float>(g->atlasY) / atlas};
                        p.uv1 = {static_cast<float>(g->atlasX + g->width) / atlas,
                                 static_cast<float>(g->atlasY + g->height) / atlas};
                        p.color = run.color;
                        out.push_back(p);
                    }
                }
                pen += it.advance;
            }
            lineTop -= line.height;
        }
    }
};
}  // namespace

bool LayoutText(const std::vector<RichTextRun>& runs, const TextBox& box, FontAtlas& font, std::vector<PlacedGlyph>& out) {
    out.clear();
    Layouter layouter{runs, box, font, {}, {}};
    layouter.Collect();
    if (layouter.items.empty()) {
        return layouter.roomy;
    }
    layouter.BreakLines();
    layouter.Place(out);
    return layouter.roomy;
}
