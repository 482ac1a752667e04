/*
 * Builds icons, cards and buttons by stacking plain shapes in a UiGeometry. PaintIcon picks the
 * painter for a built-in picture or goes through a registered list of parts, while
 * PaintCasualButton stands on its own. The icon painters measure in shares of r, the shorter half
 * extent, and place pieces through Square, so a picture keeps its proportions in a long rectangle
 * and turns with its quad. Later shapes cover earlier ones, so the order of the calls is the
 * layering.
 */
#include "backend/draw/UiIcons.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// Alpha is left alone, so a darker shade of a translucent colour stays just as translucent.
Color Scaled(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }
// Moves each channel the share t of its way to white: 0.5 with t = 0.16 becomes 0.58.
Color Lighter(const Color& c, float t) {
    return {c.r + (1.0f - c.r) * t, c.g + (1.0f - c.g) * t, c.b + (1.0f - c.b) * t, c.a};
}

// A square of side `side` centred on the quad's point (x, y), measured from its bottom-left
// corner, turned by `degrees` on top of the quad's own turn.
UiQuad Square(const UiQuad& q, float x, float y, float halfW, float halfH, float degrees) {
    UiQuad s = q;
    s.centre = q.PointAt(x, y);
    const float a = degrees * 3.14159265f / 180.0f;
    const float c = std::cos(a);
    const float sn = std::sin(a);
    // Both axes turn by the same angle, so they stay unit length and at right angles. At 90
    // degrees axisX becomes the old axisY, and axisY the old axisX reversed.
    s.axisX = q.axisX * c + q.axisY * sn;
    s.axisY = q.axisY * c - q.axisX * sn;
    s.halfWidth = halfW;
    s.halfHeight = halfH;
    return s;
}

void PaintCoin(const UiQuad& q, const Color& color, UiGeometry& out) {
    const float r = std::min(q.halfWidth, q.halfHeight);
    const UiQuad disc = Square(q, q.halfWidth, q.halfHeight, r, r, 0.0f);
    // From back to front: a faint dark halo, the darker rim, the face that leaves the rim showing,
    // then an inner ring.
    out.AddShape(disc.Scaled(1.06f), UiShape::Ellipse, Color{0.0f, 0.0f, 0.0f, 0.22f * color.a});
    out.AddShape(disc, UiShape::Ellipse, Scaled(color, 0.72f));
    out.AddShape(disc.Scaled(0.84f), UiShape::Ellipse, color);
    // The ring is 6% of r thick but at least 2 units, a floor that holds until r passes about 33,
    // so it does not vanish on a small coin.
    out.AddShape(disc.Scaled(0.68f), UiShape::Ring, Scaled(color, 0.82f), 0.0f, std::max(2.0f, r * 0.06f));
    // The embossed mark: an upright bar with a shine to its left.
    out.AddShape(Square(q, q.halfWidth, q.halfHeight, r * 0.13f, r * 0.38f, 0.0f), UiShape::RoundedRect,
                 Scaled(color, 0.78f), r * 0.12f);
    out.AddShape(Square(q, q.halfWidth - r * 0.42f, q.halfHeight + r * 0.3f, r * 0.08f, r * 0.2f, 35.0f),
                 UiShape::RoundedRect, Color{1.0f, 1.0f, 1.0f, 0.55f * color.a}, r * 0.08f);
}

void PaintPause(const UiQuad& q, const Color& color, UiGeometry& out) {
    const float r = std::min(q.halfWidth, q.halfHeight);
    for (const float side : {-1.0f, 1.0f}) {
        // With r = 50 the bars are 20 wide and 72 high, centred 18 either side of the middle,
        // which leaves a gap of 16.
        out.AddShape(Square(q, q.halfWidth + side * r * 0.36f, q.halfHeight, r * 0.2f, r * 0.72f, 0.0f),
                     UiShape::RoundedRect, color, r * 0.1f);
    }
}

void PaintSettings(const UiQuad& q, const Color& color, UiGeometry& out) {
    const float r = std::min(q.halfWidth, q.halfHeight);
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 45.0f;
        const float rad = a * 3.14159265f / 180.0f;
        const float x = q.halfWidth + std::cos(rad) * r * 0.7f;
        const float y = q.halfHeight + std::sin(rad) * r * 0.7f;
        // Each tooth is turned by its own bearing, so its longer side points outward. It spans
        // 0.5r to 0.9r from the centre; the ring's outer edge at 0.74r overlaps its root and
        // leaves the tip standing out.
        out.AddShape(Square(q, x, y, r * 0.2f, r * 0.15f, a), UiShape::RoundedRect, color, r * 0.05f);
    }
    out.AddShape(Square(q, q.halfWidth, q.halfHeight, r * 0.74f, r * 0.74f, 0.0f), UiShape::Ring, color, 0.0f,
                 r * 0.42f);
}

void PaintSound(const UiQuad& q, const Color& color, UiGeometry& out) {
    const float r = std::min(q.halfWidth, q.halfHeight);
    const float cx = q.halfWidth;
    const float cy = q.halfHeight;
    out.AddShape(Square(q, cx - r * 0.6f, cy, r * 0.16f, r * 0.22f, 0.0f), UiShape::RoundedRect, color, r * 0.05f);
    // The cone: a wedge of a disc opening to the right, its point in the box; then two waves, arcs
    // of rings. Each is a pair of radial cuts either side of the rightward middle.
    const auto wedge = [&](const UiQuad& disc, UiShape shape, float share, float thickness) {
        // One radial cut runs a single way from its origin, so two mirrored ones are needed to
        // centre the wedge on it. A share of 0.11 each way opens about 79 degrees in all.
        for (const bool clockwise : {true, false}) {
            UiFill cut;
            cut.method = 3;
            cut.amount = share;
            cut.origin = 1;
            cut.clockwise = clockwise;
            out.AddShape(disc, shape, color, 0.0f, thickness, cut);
        }
    };
    // The wedge's point lies at the disc's centre, 0.5r left of the middle, inside the box that
    // spans 0.76r to 0.44r. The two waves share a centre further right, so they reach 0.35r and
    // 0.7r to the right of the middle.
    wedge(Square(q, cx - r * 0.5f, cy, r * 0.45f, r * 0.45f, 0.0f), UiShape::Ellipse, 0.11f, 0.0f);
    for (const float size : {0.45f, 0.8f}) {
        wedge(Square(q, cx - r * 0.1f, cy, r * size, r * size, 0.0f), UiShape::Ring, 0.1f, r * 0.1f);
    }
}

Color Faded(const Color& c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

// A picture the game drew as parts (IconTable.h), each a shape placed in shares of r.
void PaintParts(const std::vector<IconPart>& parts, const UiQuad& q, const Color& color, UiGeometry& out) {
    const float r = std::min(q.halfWidth, q.halfHeight);
    for (const IconPart& p : parts) {
        // The part's origin and its offset add up, both in shares of r from the quad's centre: 0.5
        // and -0.2 with r = 40 put it 12 units to the right.
        const float ox = q.halfWidth + p.origin.x * r;
        const float oy = q.halfHeight + p.origin.y * r;
        // A part either takes a shade of the image's colour or keeps its own; both carry the
        // image's alpha, so the picture fades as one.
        const Color c = p.imageColour ? Scaled(color, p.shade) : Faded(p.color, color.a);
        // The angle turns the part about its own centre and does not move it. Kinds other than
        // RoundedRect are drawn as ellipses.
        out.AddShape(Square(q, ox + p.at.x * r, oy + p.at.y * r, p.halfSize.x * r, p.halfSize.y * r, p.degrees),
                     p.shape == IconShape::RoundedRect ? UiShape::RoundedRect : UiShape::Ellipse, c, p.corner * r);
    }
}

void PaintCard(const UiQuad& q, const Color& color, UiGeometry& out) {
    // A fifth of the shorter half extent, capped at 44, which is reached at a half extent of 220.
    const float radius = std::min(44.0f, std::min(q.halfWidth, q.halfHeight) * 0.2f);
    const float soft = 26.0f;
    UiQuad shadow = q;
    shadow.centre = q.centre - q.axisY * 16.0f;
    shadow.halfWidth += soft;
    shadow.halfHeight += soft;
    // An opaque card hides the middle of its shadow and of its rim: only their edges are drawn,
    // wide enough for the offsets and the rounded corners.
    const float shadowBorder = color.a >= 0.999f ? soft + 16.0f + radius + 2.0f : 1e9f;
    // The face below is inset by 8 and raised by 2, so the rim shows 6 units at the top and 10 at
    // the bottom; the border allows for the wider one. A translucent card lets its rim show
    // through, so 1e9 asks AddShapeFrame for the whole shape.
    const float rimBorder = color.a >= 0.999f ? 10.0f + radius + 2.0f : 1e9f;
    out.AddShapeFrame(shadow, UiShape::SoftRect, Color{0.0f, 0.0f, 0.0f, 0.35f * color.a}, radius + soft, soft,
                      shadowBorder);
    out.AddShapeFrame(q, UiShape::RoundedRect, Scaled(color, 0.8f), radius, 0.0f, rimBorder);
    UiQuad face = q;
    face.halfWidth -= 8.0f;
    face.halfHeight -= 8.0f;
    face.centre = q.centre + q.axisY * 2.0f;
    out.AddShape(face, UiShape::RoundedRect, color, radius - 6.0f);
    UiFill band;
    // Keeps the top 22% of the face. The band uses the face's own quad and radius, so its rounded
    // corners fall exactly on those of the face.
    band.method = 2;
    band.origin = 1;
    band.amount = 0.22f;
    out.AddShape(face, UiShape::RoundedRect, Lighter(color, 0.16f), radius - 6.0f, 0.0f, band);
}
}  // namespace

void PaintIcon(const IconDrawing& icon, const UiQuad& quad, const Color& color, UiGeometry& out) {
    switch (icon.builtIn) {
        case BuiltInIcon::Coin: PaintCoin(quad, color, out); break;
        case BuiltInIcon::Pause: PaintPause(quad, color, out); break;
        case BuiltInIcon::Settings: PaintSettings(quad, color, out); break;
        case BuiltInIcon::Sound: PaintSound(quad, color, out); break;
        case BuiltInIcon::Card: PaintCard(quad, color, out); break;
        // None stands for a picture made of parts; with an empty list nothing is drawn.
        case BuiltInIcon::None: PaintParts(icon.parts, quad, color, out); break;
    }
}

void PaintCasualButton(const UiQuad& quad, const Color& color, bool pressed, UiGeometry& out) {
    const float radius = std::min(36.0f, std::min(quad.halfWidth, quad.halfHeight) * 0.45f);
    const float lip = std::min(12.0f, quad.halfHeight * 0.14f);
    const float soft = pressed ? 8.0f : 16.0f;
    UiQuad shadow = quad;
    // The shadow drops by the lip plus a little more, so it shows below the lip. Pressed, both the
    // drop and the fade shrink, which brings the button closer to the ground.
    shadow.centre = quad.centre - quad.axisY * (lip + (pressed ? 2.0f : 8.0f));
    shadow.halfWidth += soft;
    shadow.halfHeight += soft;
    // An opaque button hides the middle of its shadow and its lip, as a card does.
    const bool opaque = color.a >= 0.999f;
    // The border adds up what can uncover the shadow: its fade, the lip, up to 8 units of further
    // drop, the corners and a small margin. With a lip of 12 and a radius of 36, an unpressed
    // button gets 76.
    out.AddShapeFrame(shadow, UiShape::SoftRect, Color{0.0f, 0.0f, 0.0f, 0.3f * color.a}, radius + soft, soft,
                      opaque ? soft + lip + 10.0f + radius + 2.0f : 1e9f);
    UiQuad base = quad;
    // The lip is a full-size copy of the button moved down, and the face drawn later leaves just
    // its lower edge in view.
    base.centre = quad.centre - quad.axisY * lip;
    out.AddShapeFrame(base, UiShape::RoundedRect, Scaled(color, 0.62f), radius, 0.0f,
                      opaque ? lip + radius + 2.0f : 1e9f);
    UiQuad face = quad;
    if (pressed) {
        // Three quarters of the lip, so some of it stays visible: a lip of 12 moves the face down
        // 9 and leaves 3.
        face.centre = quad.centre - quad.axisY * (lip * 0.75f);
    }
    out.AddShape(face, UiShape::RoundedRect, color, radius);
    UiFill upper;
    upper.method = 2;
    upper.origin = 1;
    upper.amount = 0.45f;
    // Built from the face rather than the quad, so the highlight moves down with a pressed button.
    out.AddShape(face.Scaled(0.94f), UiShape::RoundedRect, Color{1.0f, 1.0f, 1.0f, 0.16f * color.a}, radius * 0.9f, 0.0f,
                 upper);
}
