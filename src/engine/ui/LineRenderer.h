#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <span>
#include <vector>

// A line through a list of points, drawn by the window layer while the component is enabled and
// its object active. Points are world positions, or positions relative to the object when
// useWorldSpace is off. The width goes from startWidth at the first point to endWidth at the last.
class LineRenderer : public Component {
public:
    int positionCount() const { return static_cast<int>(points.size()); }
    // New points start at the origin; a negative count reads as 0.
    void SetPositionCount(int count);
    // An index outside 0 .. positionCount-1 logs an error and changes nothing (reads the origin).
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    // Replaces every point; the count becomes the number given.
    void SetPositions(std::span<const Vector3> positions);
    const std::vector<Vector3>& positions() const { return points; }
    // Point `index` in world space, whichever space the points are kept in.
    Vector3 GetWorldPosition(int index) const;

    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color color = Color::white();
    bool useWorldSpace = true;

private:
    std::vector<Vector3> points;
};
