/*
 * Walks a list of UI items and turns each component into quads: images into shapes, icons or
 * buttons, sliders into a track with a cut fill over it, text into glyphs with shadow and outline,
 * particles into soft dots. QuadOf supplies the place, turn and size of what has a RectTransform,
 * and the painters append to one UiGeometry, so list order is draw order. Paint sets `blend`
 * before the loop because PaintSlider reads it. Only text can report failure, and Paint still
 * finishes the list before passing that on.
 */
#include "backend/draw/UiPainter.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "backend/draw/FontAtlas.h"
#include "backend/draw/UiIcons.h"
#include "backend/draw/PoseInterpolation.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>

namespace {
bool Contains(std::string_view haystack, std::string_view needle) {
    // The cast matters: std::tolower is undefined for a negative char, which a non-ASCII byte can
    // be.
    const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end(),
                       [&](char a, char b) { return lower(a) == lower(b); }) != haystack.end();
}

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Capped at 28, which is reached once the shorter half extent is 80.
float CornerRadius(const UiQuad& q) { return std::min(28.0f, std::min(q.halfWidth, q.halfHeight) * 0.35f); }

UiFill FillOf(const Image& image) {
    UiFill fill;
    // A full image keeps method 0, so even a radial one is drawn without a cut.
    if (image.fillAmount() >= 1.0f) {
        return fill;
    }
    switch (image.fillMethod) {
        case FillMethod::Horizontal: fill.method = 1; break;
        case FillMethod::Vertical: fill.method = 2; break;
        case FillMethod::Radial360: fill.method = 3; break;
    }
    fill.amount = image.fillAmount();
    fill.origin = image.fillOrigin;
    fill.clockwise = image.fillClockwise;
    return fill;
}

// Weighted brightness in which green counts most: pure green at 0.587 passes as light, pure red at
// 0.299 does not.
bool IsLight(const Color& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b > 0.55f; }
}  // namespace

SpriteLook LookForSprite(std::string_view sprite) {
    if (sprite.empty()) {
        return {UiShape::Rect, 0.0f};
    }
    if (Contains(sprite, "circle")) {
        // These words are tested before "current", so a name holding both gets the thin ring. The
        // number returned is the ring's thickness as a share of the shorter half extent.
        if (Contains(sprite, "empty") || Contains(sprite, "outline") || Contains(sprite, "ring")) {
            return {UiShape::Ring, 0.16f};
        }
        if (Contains(sprite, "current")) {
            return {UiShape::Ring, 0.42f};
        }
        return {UiShape::Ellipse, 0.0f};
    }
    return {UiShape::RoundedRect, 0.0f};
}

UiQuad QuadOf(const RectTransform& rect) {
    const RectTransform::Frame f = rect.ComputeFrame();
    const float a = f.angle * Mathf::Deg2Rad;
    const Vector2 ux{std::cos(a), std::sin(a)};
    const Vector2 uy{-std::sin(a), std::cos(a)};
    UiQuad q;
    // The centre is taken relative to the pivot, scaled, and then turned, so the pivot stays put.
    // With localMin at zero, size 100 by 40, scale 2 and a quarter turn, the offset (50, 20)
    // becomes (100, 40) and lands at (-40, 100) from the pivot.
    const Vector2 localCentre = f.localMin + f.size * 0.5f;
    const Vector2 scaled{localCentre.x * f.scale.x, localCentre.y * f.scale.y};
    q.centre = f.pivotCanvas + ux * scaled.x + uy * scaled.y;
    // A mirrored axis flips the quad; the shader only needs the extents.
    q.axisX = f.scale.x < 0.0f ? ux * -1.0f : ux;
    q.axisY = f.scale.y < 0.0f ? uy * -1.0f : uy;
    // The sign of the scale already lives in the axes; a negative extent here would make AddShape
    // drop the quad.
    q.halfWidth = std::fabs(f.size.x * f.scale.x) * 0.5f;
    q.halfHeight = std::fabs(f.size.y * f.scale.y) * 0.5f;
    return q;
}

bool UiPainter::Paint(const std::vector<UiDrawItem>& items, float pixelsPerUnit, UiGeometry& out,
                      const PoseInterpolation* poses, std::vector<size_t>* itemStarts) {
    out.Clear();
    // Kept as a bare pointer and replaced on each call; null makes sliders show their current
    // value.
    blend = poses;
    if (itemStarts != nullptr) {
        itemStarts->clear();
    }
    bool roomy = true;
    for (const UiDrawItem& item : items) {
        if (itemStarts != nullptr) {
            // Item i owns the vertices from entry i up to entry i + 1, and the entry added after
            // the loop closes the last item. An item that draws nothing has two equal entries.
            itemStarts->push_back(out.vertices.size());
        }
        switch (item.kind) {
            case UiDrawItem::Kind::Image: PaintImage(item, out); break;
            case UiDrawItem::Kind::Slider: PaintSlider(item, out); break;
            // PaintText must stay on the left of &&: the other way round, one failed label would
            // keep all later ones from being painted.
            case UiDrawItem::Kind::Text: roomy = PaintText(item, pixelsPerUnit, out) && roomy; break;
            case UiDrawItem::Kind::Particles: PaintParticles(item, out); break;
        }
    }
    if (itemStarts != nullptr) {
        itemStarts->push_back(out.vertices.size());
    }
    return roomy;
}

void UiPainter::PaintImage(const UiDrawItem& item, UiGeometry& out) {
    // The cast is unchecked and relies on the item's kind matching its component.
    const auto& image = static_cast<const Image&>(*item.component);
    const RectTransform* rect = image.GetComponent<RectTransform>();
    if (rect == nullptr) {
        return;
    }
    UiQuad quad = QuadOf(*rect);
    Color color = image.color;
    const Button* button = image.GetComponent<Button>();
    // The tint belongs to the button's target graphic, and with no target set to the image beside
    // it. An image that fails this test is drawn in its plain colour.
    if (button != nullptr && button->enabled() && button->looksLikeAButton &&
        (!button->targetGraphic || button->targetGraphic.Get() == &image)) {
        color = Multiply(color, button->CurrentTint());
        if (image.sprite.empty()) {
            // A button without a picture of its own is drawn as the game's button.
            PaintCasualButton(quad, color, button->isPressed(), out);
            return;
        }
        if (button->isPressed()) {
            quad = quad.Scaled(0.95f);  // a pressed button sinks a little under the finger
        }
    }
    // A registered icon wins over the look guessed from the sprite's name. The quad is already
    // shrunk here, so a pressed icon button sinks too, but the image's fill is not applied to
    // icons.
    if (const IconDrawing* icon = FindIcon(image.sprite); icon != nullptr) {
        PaintIcon(*icon, quad, color, out);
        return;
    }
    const SpriteLook look = LookForSprite(image.sprite);
    // At least 3 units, so a small ring stays visible; a half extent of 50 with a share of 0.16
    // gives 8.
    const float thickness = std::max(3.0f, std::min(quad.halfWidth, quad.halfHeight) * look.ringShare);
    out.AddShape(quad, look.shape, color, CornerRadius(quad), thickness, FillOf(image));
}

void UiPainter::PaintSlider(const UiDrawItem& item, UiGeometry& out) {
    const auto& slider = static_cast<const Slider&>(*item.component);
    const RectTransform* rect = slider.GetComponent<RectTransform>();
    if (rect == nullptr) {
        return;
    }
    const UiQuad quad = QuadOf(*rect);
    // Rounding by the shorter half extent makes the track's ends half circles.
    const float radius = std::min(quad.halfWidth, quad.halfHeight);
    out.AddShape(quad, UiShape::RoundedRect, slider.backgroundColor, radius);
    UiFill fill;
    fill.amount = blend != nullptr ? blend->SliderShare(slider) : slider.normalizedValue();
    // Origin 0 keeps the left or bottom share and origin 1 the right or top one, as AddShape reads
    // them.
    switch (slider.direction) {
        case SliderDirection::LeftToRight: fill.method = 1; fill.origin = 0; break;
        case SliderDirection::RightToLeft: fill.method = 1; fill.origin = 1; break;
        case SliderDirection::BottomToTop: fill.method = 2; fill.origin = 0; break;
        case SliderDirection::TopToBottom: fill.method = 2; fill.origin = 1; break;
    }
    // The same quad and radius as the track, cut rather than shortened, so the fill's rounded end
    // matches the track's. A share of 0 adds no quad.
    out.AddShape(quad, UiShape::RoundedRect, slider.fillColor, radius, 0.0f, fill);
}

bool UiPainter::PaintText(const UiDrawItem& item, float pixelsPerUnit, UiGeometry& out) {
    const auto& text = static_cast<const Text&>(*item.component);
    const RectTransform* rect = text.GetComponent<RectTransform>();
    // True here means that the atlas did not run out: a label with nothing to show asks nothing of
    // it.
    if (rect == nullptr || text.text.empty()) {
        return true;
    }
    const RectTransform::Frame frame = rect->ComputeFrame();
    const UiQuad quad = QuadOf(*rect);
    const float scaleX = std::fabs(frame.scale.x);
    const float scaleY = std::fabs(frame.scale.y);
    // A label scaled down to almost nothing cannot be seen, and its glyphs would be rasterised at
    // a size near zero.
    if (scaleX < 1e-4f || scaleY < 1e-4f) {
        return true;
    }
    TextBox box;
    // The box is the size before scaling, so words wrap at the same places at any scale; glyphQuad
    // applies the scale afterwards.
    box.width = frame.size.x;
    box.height = frame.size.y;
    box.alignment = text.alignment;
    // Glyphs are rasterised for the vertical scale; a different horizontal scale just stretches
    // their quads.
    box.pixelsPerUnit = pixelsPerUnit * scaleY;
    runs = text.Runs();
    const bool roomy = LayoutText(runs, box, font, glyphs);

    // Upright text lands on whole pixels, so glyphs drawn at their own size stay sharp.
    const bool upright = quad.axisX.x == 1.0f && quad.axisY.y == 1.0f && scaleX == 1.0f && scaleY == 1.0f;
    // 5% of the font size but no less than 1.5 screen pixels: at one pixel per unit, size 40 gives
    // 2 units and size 20 gives 1.5.
    const float shadowOffset = std::max(1.5f / pixelsPerUnit, text.fontSize * 0.05f);
    const auto glyphQuad = [&](const PlacedGlyph& g, float dx, float dy) {
        UiQuad q = quad.Sub((g.x + dx) * scaleX, (g.y + dy) * scaleY, (g.x + dx + g.width) * scaleX,
                            (g.y + dy + g.height) * scaleY);
        if (upright) {
            // The corner is rounded rather than the centre, because the centre of a glyph an odd
            // number of pixels wide lies between two pixels. At 2 pixels per unit a corner at 10.3
            // moves to 10.5.
            const Vector2 corner = q.centre - Vector2{q.halfWidth, q.halfHeight};
            const Vector2 snapped{std::round(corner.x * pixelsPerUnit) / pixelsPerUnit,
                                  std::round(corner.y * pixelsPerUnit) / pixelsPerUnit};
            q.centre = q.centre + (snapped - corner);
        }
        return q;
    };
    // Light text sits over the scene: a thin dark outline and a soft shadow keep it readable on
    // sky, grass and white wool alike.
    const float outline = std::max(1.2f / pixelsPerUnit, text.fontSize * (text.outlined ? 0.045f : 0.028f));
    const float edgeAlpha = text.outlined ? 0.9f : 0.5f;
    // Shadows, edges and faces go in three separate passes, so that no glyph's shadow or edge
    // covers the face of its neighbour.
    for (const PlacedGlyph& g : glyphs) {
        if (text.outlined || IsLight(g.color)) {
            const Color shadow{0.0f, 0.0f, 0.0f, 0.45f * g.color.a};
            out.AddGlyph(glyphQuad(g, shadowOffset, -shadowOffset), shadow, g.uv0, g.uv1);
        }
    }
    for (const PlacedGlyph& g : glyphs) {
        if (text.outlined || IsLight(g.color)) {
            const Color edge{0.08f, 0.1f, 0.16f, edgeAlpha * std::min(1.0f, g.color.a)};
            // Four copies moved along the diagonals add up to the outline, so a light glyph costs
            // up to six quads against one for a dark glyph without an outline.
            for (const auto& [dx, dy] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {-1.0f, 1.0f}, {1.0f, 1.0f}}) {
                out.AddGlyph(glyphQuad(g, dx * outline, dy * outline), edge, g.uv0, g.uv1);
            }
        }
    }
    for (const PlacedGlyph& g : glyphs) {
        out.AddGlyph(glyphQuad(g, 0.0f, 0.0f), g.color, g.uv0, g.uv1);
    }
    return roomy;
}

void UiPainter::PaintParticles(const UiDrawItem& item, UiGeometry& out) {
    const auto& ps = static_cast<const ParticleSystem&>(*item.component);
    for (const Particle& p : ps.particles()) {
        // The axes keep their defaults, so dots are not turned. The size is a diameter, hence the
        // half, and AddShape skips particles that have faded out or shrunk to nothing.
        UiQuad q;
        q.centre = {p.position.x, p.position.y};
        q.halfWidth = q.halfHeight = p.size * 0.5f;
        out.AddShape(q, UiShape::Dot, p.color);
    }
}
