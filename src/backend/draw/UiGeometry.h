#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <vector>

// How the UI shader fills a quad.
enum class UiShape {
    Rect = 0,         // plain rectangle
    RoundedRect = 1,  // rectangle with rounded corners (radius in shape[1])
    Ellipse = 2,      // the ellipse inscribed in the rectangle
    Ring = 3,         // its outline, shape[2] thick
    Glyph = 4,        // coverage from the font atlas
    Dot = 5,          // a soft round dot (particles)
    SoftRect = 6,     // a rounded rectangle fading out over shape[2] on every side (drop shadows)
};

// Cuts a shape down to a share of it, like Image::fillAmount.
struct UiFill {
    int method = 0;  // 0 whole, 1 horizontal, 2 vertical, 3 radial 360
    float amount = 1.0f;
    int origin = 0;
    bool clockwise = true;
};

// One corner of a quad. `local` is the corner in the shape's own frame (canvas units from its
// centre, x along its width), `halfSize` the shape's half extents, so the shader can shape and
// cut it whatever the quad's turn on the canvas.
struct UiVertex {
    float position[2];  // canvas units
    float local[2];
    float halfSize[2];
    float uv[2];
    float color[4];
    float shape[4];  // kind, corner radius, ring thickness, unused
    float fill[4];   // method, amount, origin, clockwise
};

// A rectangle placed on the canvas, possibly turned: centre, unit axes and half extents, all in
// canvas units.
struct UiQuad {
    Vector2 centre;
    Vector2 axisX{1.0f, 0.0f};
    Vector2 axisY{0.0f, 1.0f};
    float halfWidth = 0.0f;
    float halfHeight = 0.0f;

    // The part of this quad from (x0, y0) to (x1, y1), measured from its bottom-left corner.
    UiQuad Sub(float x0, float y0, float x1, float y1) const;
    UiQuad Scaled(float factor) const;
    Vector2 PointAt(float x, float y) const;  // from the bottom-left corner
};

// The UI's triangles for one frame: four vertices per quad, drawn as indexed triangles in order.
struct UiGeometry {
    std::vector<UiVertex> vertices;

    void Clear() { vertices.clear(); }
    int QuadCount() const { return static_cast<int>(vertices.size() / 4); }

    // A horizontal or vertical fill only covers the kept share of the quad: what is cut away is
    // never handed to the rasteriser.
    void AddShape(const UiQuad& quad, UiShape shape, const Color& color, float cornerRadius = 0.0f,
                  float ringThickness = 0.0f, const UiFill& fill = {});
    // The same shape, drawn only within `border` of its edges: for a shape whose middle something
    // opaque drawn after it hides (a drop shadow under its card). A software rasteriser pays for
    // every pixel of a quad, seen or not.
    void AddShapeFrame(const UiQuad& quad, UiShape shape, const Color& color, float cornerRadius, float ringThickness,
                       float border);
    // A glyph: `uv0` and `uv1` are the atlas corners at the quad's top-left and bottom-right.
    void AddGlyph(const UiQuad& quad, const Color& color, const Vector2& uv0, const Vector2& uv1);
};
