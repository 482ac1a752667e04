/*
 * Stores the line's points in one vector and checks each index before touching it. A bad index is
 * logged and the call carries on harmlessly for the list, which stays as it was.
 */
#include "engine/ui/LineRenderer.h"

#include "engine/log/Debug.h"
#include "engine/scene/Transform.h"

#include <string>

namespace {
void ReportBadIndex(const char* what, int index, int count) {
    Debug::LogError(std::string("LineRenderer.") + what + ": index " + std::to_string(index) +
                    " is out of bounds (positionCount " + std::to_string(count) + ")");
}
}  // namespace

// Shrinking drops points from the end; growing keeps the existing ones.
void LineRenderer::SetPositionCount(int count) { points.resize(count > 0 ? static_cast<size_t>(count) : 0); }

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        ReportBadIndex("SetPosition", index, positionCount());
        return;
    }
    points[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        ReportBadIndex("GetPosition", index, positionCount());
        return Vector3::zero();
    }
    return points[static_cast<size_t>(index)];
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) { points.assign(positions.begin(), positions.end()); }

// With local points, a bad index still goes through the transform, so the result is the object's
// origin in world space rather than zero.
Vector3 LineRenderer::GetWorldPosition(int index) const {
    const Vector3 p = GetPosition(index);
    return useWorldSpace ? p : transform().TransformPoint(p);
}
