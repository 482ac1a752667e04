#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <vector>

class FontAtlas;

// One glyph of a laid-out label: its box in the label's own units, measured from the bottom-left
// corner of the label's rectangle, y up, and where its picture is in the atlas.
struct PlacedGlyph {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    Vector2 uv0;  // atlas, top-left
    Vector2 uv1;  // atlas, bottom-right
    Color color;
};

struct TextBox {
    float width = 0.0f;   // the label's rectangle in its own units (canvas units before scale)
    float height = 0.0f;
    TextAlignment alignment = TextAlignment::Center;
    float pixelsPerUnit = 1.0f;  // screen pixels per unit, so glyphs are rasterised at the size shown
};

// Lays rich-text runs out in the box as the label shows them: words wrap at spaces to the box's
// width (a word wider than the box stands alone on its line), "\n" starts a line, lines are aligned
// as asked and the block sits at the top, middle or bottom; text may spill out of a box too small
// for it rather than be cut. Each run keeps its colour, size, bold and italic. `out` is cleared.
// Returns false when the atlas ran out of room (reset it and lay the frame out again).
bool LayoutText(const std::vector<RichTextRun>& runs, const TextBox& box, FontAtlas& font, std::vector<PlacedGlyph>& out);
