#pragma once

#include "engine/ui/UiDrawList.h"
#include "backend/draw/TextLayout.h"
#include "backend/draw/UiGeometry.h"

#include <string_view>
#include <vector>

class FontAtlas;
class PoseInterpolation;
class RectTransform;

// The look of an image by its sprite name: no sprite is a plain rectangle; a name with "circle"
// in it a disc, drawn as a thin outline when the name also says "empty", "outline" or "ring" and
// as a thick one when it says "current" (the stage circle to be filled next: between an empty
// and a full one); any other sprite a rounded rectangle.
struct SpriteLook {
    UiShape shape = UiShape::Rect;
    float ringShare = 0.0f;  // a ring's thickness as a share of the smaller half extent
};
SpriteLook LookForSprite(std::string_view sprite);

// Where a UI rectangle is on the canvas, turned and scaled as its transforms say.
UiQuad QuadOf(const RectTransform& rect);

// Turns the frame's UI draw list into triangles: images (shape by sprite, colour, fill, a pressed
// button's tint and squeeze), sliders (background and the filled part), labels (rich text through
// the font atlas, with a soft shadow under light text so it reads on any background) and canvas
// particles. Reads the components only.
class UiPainter {
public:
    explicit UiPainter(FontAtlas& font) : font(font) {}

    // False when the font atlas ran out of room; the caller resets it and paints again. With
    // `poses`, values moved on the fixed step (a slider's fill) are drawn at its draw time.
    // `itemStarts`, when given, gets each item's first vertex and then the end.
    bool Paint(const std::vector<UiDrawItem>& items, float pixelsPerUnit, UiGeometry& out,
               const PoseInterpolation* poses = nullptr, std::vector<size_t>* itemStarts = nullptr);

private:
    void PaintImage(const UiDrawItem& item, UiGeometry& out);
    void PaintSlider(const UiDrawItem& item, UiGeometry& out);
    bool PaintText(const UiDrawItem& item, float pixelsPerUnit, UiGeometry& out);
    void PaintParticles(const UiDrawItem& item, UiGeometry& out);

    FontAtlas& font;
    const PoseInterpolation* blend = nullptr;
    std::vector<RichTextRun> runs;
    std::vector<PlacedGlyph> glyphs;
};
