/*
 * Turns shapes and glyphs into corner vertices for the UI shader. The Add methods drop what would
 * be invisible, pack their settings into the shape and fill arrays, then hand a whole quad to
 * PushQuad or a piece of one to PushPart; both end in Push, which places one corner on the canvas.
 * Quads are appended in call order and nothing sorts them, so callers must add what lies at the
 * back first.
 */
#include "backend/draw/UiGeometry.h"

#include <algorithm>
#include <cmath>

// The axes are kept, so the part turns with its parent. In a 100 by 40 quad, Sub(0, 0, 50, 40)
// gets half extents 25 and 20 and a centre 25 units back along axisX.
UiQuad UiQuad::Sub(float x0, float y0, float x1, float y1) const {
    UiQuad q = *this;
    q.centre = PointAt((x0 + x1) * 0.5f, (y0 + y1) * 0.5f);
    q.halfWidth = std::fabs(x1 - x0) * 0.5f;
    q.halfHeight = std::fabs(y1 - y0) * 0.5f;
    return q;
}

UiQuad UiQuad::Scaled(float factor) const {
    UiQuad q = *this;
    q.halfWidth *= factor;
    q.halfHeight *= factor;
    return q;
}

// The axes start at the centre, so the half extents are taken off first; PointAt(halfWidth,
// halfHeight) is the centre itself.
Vector2 UiQuad::PointAt(float x, float y) const {
    return centre + axisX * (x - halfWidth) + axisY * (y - halfHeight);
}

namespace {
void Push(UiGeometry& g, const UiQuad& q, float lx, float ly, float u, float v, const Color& c, const float shape[4],
          const float fill[4]) {
    const Vector2 p = q.centre + q.axisX * lx + q.axisY * ly;
    // The braces fill UiVertex by position, so their order must follow its fields.
    g.vertices.push_back({{p.x, p.y}, {lx, ly}, {q.halfWidth, q.halfHeight}, {u, v}, {c.r, c.g, c.b, c.a},
                          {shape[0], shape[1], shape[2], shape[3]}, {fill[0], fill[1], fill[2], fill[3]}});
}

// The part of `q` from (x0, y0) to (x1, y1) in its own frame (from its centre), shaded as part of
// the whole: the local corners and half extents stay the whole quad's.
void PushPart(UiGeometry& g, const UiQuad& q, float x0, float y0, float x1, float y1, const Color& c,
              const float shape[4], const float fill[4]) {
    // An empty part adds nothing at all, which keeps the vertex count a multiple of four, as
    // QuadCount expects.
    if (x1 <= x0 || y1 <= y0) {
        return;
    }
    // The corners go round in the same order as in PushQuad, so one index pattern serves both.
    Push(g, q, x0, y0, 0.0f, 0.0f, c, shape, fill);
    Push(g, q, x1, y0, 0.0f, 0.0f, c, shape, fill);
    Push(g, q, x1, y1, 0.0f, 0.0f, c, shape, fill);
    Push(g, q, x0, y1, 0.0f, 0.0f, c, shape, fill);
}

void PushQuad(UiGeometry& g, const UiQuad& q, const Color& c, const float shape[4], const float fill[4],
              const Vector2& uv0, const Vector2& uv1) {
    // Bottom-left, bottom-right, top-right, top-left: the index buffer draws (0 1 2) (0 2 3).
    Push(g, q, -q.halfWidth, -q.halfHeight, uv0.x, uv1.y, c, shape, fill);
    Push(g, q, q.halfWidth, -q.halfHeight, uv1.x, uv1.y, c, shape, fill);
    Push(g, q, q.halfWidth, q.halfHeight, uv1.x, uv0.y, c, shape, fill);
    Push(g, q, -q.halfWidth, q.halfHeight, uv0.x, uv0.y, c, shape, fill);
}
}  // namespace

void UiGeometry::AddShape(const UiQuad& quad, UiShape shape, const Color& color, float cornerRadius,
                          float ringThickness, const UiFill& fill) {
    if (color.a <= 0.0f || quad.halfWidth <= 0.0f || quad.halfHeight <= 0.0f) {
        return;
    }
    // The amount counts only when there is a cut: method 0 draws the whole shape even with an
    // amount of 0.
    if (fill.method != 0 && fill.amount <= 0.0f) {
        return;
    }
    const float s[4] = {static_cast<float>(shape), cornerRadius, ringThickness, 0.0f};
    const float f[4] = {static_cast<float>(fill.method), fill.amount, static_cast<float>(fill.origin),
                        fill.clockwise ? 1.0f : 0.0f};
    const float w = quad.halfWidth;
    const float h = quad.halfHeight;
    // A radial cut does not leave a rectangle, so it goes on to the whole quad below and is left
    // to the shader.
    if ((fill.method == 1 || fill.method == 2) && fill.amount < 1.0f) {
        // The kept share, with a pixel's worth to spare: the shader still cuts the edge exactly.
        const float kept = fill.amount;
        const float spare = 1.0f;
        if (fill.method == 1) {
            const float edge = -w + 2.0f * w * kept;
            // With w = 50 and 0.3 kept, origin 1 covers 19 to 50 and the other case -50 to -19.
            // The clamp stops the spare unit from running past the quad when nearly all is kept.
            if (fill.origin == 1) {
                PushPart(*this, quad, std::max(-w, w - 2.0f * w * kept - spare), -h, w, h, color, s, f);
            } else {
                PushPart(*this, quad, -w, -h, std::min(w, edge + spare), h, color, s, f);
            }
        } else {
            const float edge = -h + 2.0f * h * kept;
            if (fill.origin == 1) {
                PushPart(*this, quad, -w, std::max(-h, h - 2.0f * h * kept - spare), w, h, color, s, f);
            } else {
                PushPart(*this, quad, -w, -h, w, std::min(h, edge + spare), color, s, f);
            }
        }
        return;
    }
    PushQuad(*this, quad, color, s, f, {0.0f, 0.0f}, {0.0f, 0.0f});
}

void UiGeometry::AddShapeFrame(const UiQuad& quad, UiShape shape, const Color& color, float cornerRadius,
                               float ringThickness, float border) {
    const float w = quad.halfWidth;
    const float h = quad.halfHeight;
    // Wide strips would save little, so the shape is drawn whole: with half extents 100 and 40,
    // from a border of 20 up. Callers pass a huge border to ask for this.
    if (border * 2.0f >= std::min(w, h)) {
        AddShape(quad, shape, color, cornerRadius, ringThickness);
        return;
    }
    if (color.a <= 0.0f || w <= 0.0f || h <= 0.0f) {
        return;
    }
    const float s[4] = {static_cast<float>(shape), cornerRadius, ringThickness, 0.0f};
    const float f[4] = {0.0f, 1.0f, 0.0f, 1.0f};
    // The side strips stop where the top and bottom ones begin, so no area is drawn twice; an
    // overlap would show as darker corners in a translucent shape.
    PushPart(*this, quad, -w, h - border, w, h, color, s, f);             // top
    PushPart(*this, quad, -w, -h, w, -h + border, color, s, f);           // bottom
    PushPart(*this, quad, -w, -h + border, -w + border, h - border, color, s, f);  // left
    PushPart(*this, quad, w - border, -h + border, w, h - border, color, s, f);    // right
}

void UiGeometry::AddGlyph(const UiQuad& quad, const Color& color, const Vector2& uv0, const Vector2& uv1) {
    if (color.a <= 0.0f) {
        return;
    }
    const float s[4] = {static_cast<float>(UiShape::Glyph), 0.0f, 0.0f, 0.0f};
    const float f[4] = {0.0f, 1.0f, 0.0f, 1.0f};
    PushQuad(*this, quad, color, s, f, uv0, uv1);
}
