#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

#include <array>

// All the values that place a UI rectangle, for setting one in a single call.
struct RectLayout {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100.0f, 100.0f};
};

// Where a UI object sits, relative to the rectangle of its parent (the parent's RectTransform, or
// the whole 1080 x 1920 canvas for a canvas root or an object whose parent has none).
//
// The anchors are fractions (0..1) of the parent rectangle; anchoredPosition is the pivot's offset
// from the anchor reference point (the anchors' box at the pivot's fraction); sizeDelta is what the
// rectangle adds to the anchors' box. Rotation and scale come from the object's Transform (local
// rotation about z, local scale x and y) and apply about the pivot, to the children as well. The
// Transform's position is not used for UI objects: move them through the anchored position.
class RectTransform : public Component {
public:
    Vector2 anchorMin() const { return layout.anchorMin; }
    Vector2 anchorMax() const { return layout.anchorMax; }
    Vector2 pivot() const { return layout.pivot; }
    Vector2 anchoredPosition() const { return layout.anchoredPosition; }
    Vector2 sizeDelta() const { return layout.sizeDelta; }

    void SetAnchorMin(const Vector2& v) { layout.anchorMin = v; }
    void SetAnchorMax(const Vector2& v) { layout.anchorMax = v; }
    void SetPivot(const Vector2& v) { layout.pivot = v; }
    void SetAnchoredPosition(const Vector2& v) { layout.anchoredPosition = v; }
    void SetSizeDelta(const Vector2& v) { layout.sizeDelta = v; }
    void SetLayout(const RectLayout& value) { layout = value; }

    // Anchors, pivot and position all at one point of the parent: a fixed-size box whose
    // `anchor` point sits `position` away from the same point of the parent.
    void SetAnchoredRect(const Vector2& anchor, const Vector2& position, const Vector2& size);
    // Stretched over the parent, insets measured from its edges (positive goes inward).
    void SetStretched(float left, float right, float bottom, float top);

    // Size of the rectangle in its own units, before scale.
    Vector2 rectSize() const;

    // Where the rectangle is on the canvas. GetCanvasRect ignores the rotation about the pivot
    // (the parents' rotations still move the pivot); the corners and the hit test do not.
    Rect GetCanvasRect() const;
    Vector2 GetCanvasPivot() const;
    float GetCanvasRotation() const;  // degrees, counter-clockwise, own and parents'
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> GetCanvasCorners() const;
    bool ContainsCanvasPoint(const Vector2& point) const;

    // The placement of one rectangle in canvas units: canvas = pivotCanvas + R(angle)(scale * local),
    // with the rectangle at localMin .. localMin + size in local units.
    struct Frame {
        Vector2 pivotCanvas{};
        Vector2 scale{1.0f, 1.0f};
        float angle = 0.0f;  // degrees
        Vector2 localMin{};
        Vector2 size{};
    };
    Frame ComputeFrame() const;

private:
    RectLayout layout;
};
