/*
 * Turns anchors, pivot, offset and size into a place on the canvas. ComputeFrame calls itself up
 * the chain of parent rectangles and builds the frames from the outermost one down; the canvas
 * queries below it all start from its result. No frame is stored, so a changed layout or Transform
 * shows in the next call, at the price of a new walk up the chain.
 */
#include "engine/ui/RectTransform.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

#include <cmath>

namespace {
Vector2 Mul(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }

Vector2 Rotate(const Vector2& v, float degrees) {
    if (degrees == 0.0f) {
        return v;
    }
    const float r = degrees * Mathf::Deg2Rad;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// The whole canvas, as the frame of anything that has no UI parent.
RectTransform::Frame ScreenFrame() {
    RectTransform::Frame f;
    f.size = {Canvas::referenceWidth, Canvas::referenceHeight};
    return f;
}

// Covers the same area as ScreenFrame but with the pivot in the middle: localMin is (-540, -960)
// on a 1080 x 1920 canvas, so the lower left corner still lands on (0, 0).
RectTransform::Frame RootCanvasFrame() {
    RectTransform::Frame f;
    f.pivotCanvas = {Canvas::referenceWidth * 0.5f, Canvas::referenceHeight * 0.5f};
    f.size = {Canvas::referenceWidth, Canvas::referenceHeight};
    f.localMin = {-Canvas::referenceWidth * 0.5f, -Canvas::referenceHeight * 0.5f};
    return f;
}

// Looks at the direct parent only. A plain object between two UI objects therefore makes the lower
// one measure itself against the whole screen.
const RectTransform* ParentRect(const RectTransform& rt) {
    const Transform* p = rt.transform().parent();
    return p != nullptr ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

// Angles above 180 become their negative equal: 350 turns into -10, while 180 stays as it is.
float LocalAngle(const Transform& t) {
    const float z = t.localEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
}
}  // namespace

void RectTransform::SetAnchoredRect(const Vector2& anchor, const Vector2& position, const Vector2& size) {
    layout.anchorMin = anchor;
    layout.anchorMax = anchor;
    layout.pivot = anchor;
    layout.anchoredPosition = position;
    layout.sizeDelta = size;
}

void RectTransform::SetStretched(float left, float right, float bottom, float top) {
    layout.anchorMin = {0.0f, 0.0f};
    layout.anchorMax = {1.0f, 1.0f};
    // With the pivot at the centre the offsets split evenly around the anchors' box.
    layout.pivot = {0.5f, 0.5f};
    // For a parent 100 wide, left 10 and right 30 give a width of 100 - 40 = 60 and a centre
    // shifted by -10, so the box runs from 10 to 70.
    layout.sizeDelta = {-(left + right), -(bottom + top)};
    layout.anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
}

RectTransform::Frame RectTransform::ComputeFrame() const {
    const RectTransform* parentRect = ParentRect(*this);
    // Returns before the layout, scale or rotation is read, so none of them affects a root canvas.
    if (parentRect == nullptr && gameObject().GetComponent<Canvas>() != nullptr) {
        return RootCanvasFrame();
    }
    const Frame p = parentRect != nullptr ? parentRect->ComputeFrame() : ScreenFrame();
    const Vector2 anchorLo = p.localMin + Mul(layout.anchorMin, p.size);
    const Vector2 anchorHi = p.localMin + Mul(layout.anchorMax, p.size);
    const Vector2 box = anchorHi - anchorLo;
    const Vector2 pivotLocal = anchorLo + Mul(box, layout.pivot) + layout.anchoredPosition;
    const Vector3 s = transform().localScale();

    Frame f;
    // Only the parent's scale and angle move the pivot; the object's own act about that pivot and
    // go to its contents and children through f.
    f.pivotCanvas = p.pivotCanvas + Rotate(Mul(p.scale, pivotLocal), p.angle);
    f.scale = Mul(p.scale, Vector2{s.x, s.y});
    f.angle = p.angle + LocalAngle(transform());
    f.size = box + layout.sizeDelta;
    // Local zero is the pivot: a box 100 wide with pivot x 0.25 runs from -25 to 75.
    f.localMin = Mul(f.size, layout.pivot) * -1.0f;
    return f;
}

Vector2 RectTransform::rectSize() const { return ComputeFrame().size; }

Rect RectTransform::GetCanvasRect() const {
    const Frame f = ComputeFrame();
    Vector2 lo = f.pivotCanvas + Mul(f.scale, f.localMin);
    Vector2 hi = f.pivotCanvas + Mul(f.scale, f.localMin + f.size);
    // A negative scale or size puts the edges in reverse order; swapping them keeps the width and
    // height from going negative.
    if (hi.x < lo.x) {
        std::swap(lo.x, hi.x);
    }
    if (hi.y < lo.y) {
        std::swap(lo.y, hi.y);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vector2 RectTransform::GetCanvasPivot() const { return ComputeFrame().pivotCanvas; }

float RectTransform::GetCanvasRotation() const { return ComputeFrame().angle; }

std::array<Vector2, 4> RectTransform::GetCanvasCorners() const {
    const Frame f = ComputeFrame();
    const Vector2 lo = f.localMin;
    const Vector2 hi = f.localMin + f.size;
    const std::array<Vector2, 4> local{Vector2{lo.x, lo.y}, Vector2{lo.x, hi.y}, Vector2{hi.x, hi.y},
                                       Vector2{hi.x, lo.y}};
    std::array<Vector2, 4> out{};
    for (size_t i = 0; i < 4; ++i) {
        out[i] = f.pivotCanvas + Rotate(Mul(f.scale, local[i]), f.angle);
    }
    return out;
}

bool RectTransform::ContainsCanvasPoint(const Vector2& point) const {
    const Frame f = ComputeFrame();
    // A zero scale leaves no area to hit and would divide by zero below.
    if (f.scale.x == 0.0f || f.scale.y == 0.0f) {
        return false;
    }
    // Undoes the frame's mapping in reverse order (shift, turn back, unscale), so the test is
    // against an upright box.
    const Vector2 unrotated = Rotate(point - f.pivotCanvas, -f.angle);
    const Vector2 local{unrotated.x / f.scale.x, unrotated.y / f.scale.y};
    return local.x >= f.localMin.x && local.x <= f.localMin.x + f.size.x && local.y >= f.localMin.y &&
           local.y <= f.localMin.y + f.size.y;
}
