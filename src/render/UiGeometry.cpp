/*
 * Turns UI rectangles into vertices, four to a quad, appended to the geometry's list. A quad is a
 * centre, two axes and half sizes, so a rotated one needs no special case. AddShape and AddGlyph
 * turn away some input that would not show, pack their parameters into two float arrays and hand
 * them to PushQuad, which has Push write one vertex per corner.
 */
#include "render/UiGeometry.h"

#include <cmath>

UiQuad UiQuad::Sub(float x0, float y0, float x1, float y1) const {
    UiQuad q = *this;
    // Coordinates run from this quad's bottom-left corner: on a 100 by 40 quad, (0, 0) to (25, 40)
    // gets a centre 37.5 left of the middle and half sizes 12.5 and 20. Swapped corners give the
    // same result.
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

Vector2 UiQuad::PointAt(float x, float y) const {
    return centre + axisX * (x - halfWidth) + axisY * (y - halfHeight);
}

namespace {
void Push(UiGeometry& g, const UiQuad& q, float lx, float ly, float u, float v, const Color& c, const float shape[4],
          const float fill[4]) {
    // The unrotated offset is stored beside the final position, in the same units as the half
    // sizes.
    const Vector2 p = q.centre + q.axisX * lx + q.axisY * ly;
    g.vertices.push_back({{p.x, p.y}, {lx, ly}, {q.halfWidth, q.halfHeight}, {u, v}, {c.r, c.g, c.b, c.a},
                          {shape[0], shape[1], shape[2], shape[3]}, {fill[0], fill[1], fill[2], fill[3]}});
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
    // Method 0 disregards the amount, so such a shape is still added when the amount is 0.
    if (fill.method != 0 && fill.amount <= 0.0f) {
        return;
    }
    const float s[4] = {static_cast<float>(shape), cornerRadius, ringThickness, 0.0f};
    const float f[4] = {static_cast<float>(fill.method), fill.amount, static_cast<float>(fill.origin),
                        fill.clockwise ? 1.0f : 0.0f};
    PushQuad(*this, quad, color, s, f, {0.0f, 0.0f}, {0.0f, 0.0f});
}

void UiGeometry::AddGlyph(const UiQuad& quad, const Color& color, const Vector2& uv0, const Vector2& uv1) {
    if (color.a <= 0.0f) {
        return;
    }
    const float s[4] = {static_cast<float>(UiShape::Glyph), 0.0f, 0.0f, 0.0f};
    // Packed as in AddShape: method 0, amount 1, origin 0, clockwise.
    const float f[4] = {0.0f, 1.0f, 0.0f, 1.0f};
    PushQuad(*this, quad, color, s, f, uv0, uv1);
}
