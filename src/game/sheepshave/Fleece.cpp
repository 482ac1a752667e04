#include "game/sheepshave/Fleece.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float RadiansPerDegree = 0.0174532925f;
// Successive points turn by the golden angle, which spreads them without rows or gaps.
constexpr float GoldenAngle = 2.39996323f;

// `total` points over the cap from the top down to the bare belly, those by the face left out.
std::vector<Vector3> Spread(const FleeceShape& shape, int total) {
    std::vector<Vector3> out;
    out.reserve(static_cast<size_t>(total));
    const float lowestCos = std::cos(shape.bareBelowDegrees * RadiansPerDegree);
    const float faceCos = std::cos(shape.bareFaceDegrees * RadiansPerDegree);
    const Vector3 face = shape.face.Normalized();
    for (int i = 0; i < total; ++i) {
        // Even steps in the cosine give every point the same share of the area.
        const float cosPolar = 1.0f - (1.0f - lowestCos) * (static_cast<float>(i) + 0.5f) / static_cast<float>(total);
        const float sinPolar = std::sqrt(std::max(0.0f, 1.0f - cosPolar * cosPolar));
        const float azimuth = GoldenAngle * static_cast<float>(i);
        const Vector3 direction{sinPolar * std::cos(azimuth), cosPolar, sinPolar * std::sin(azimuth)};
        if (Vector3::Dot(direction, face) > faceCos) {
            continue;
        }
        out.push_back(shape.centre + direction * shape.radius);
    }
    return out;
}
}  // namespace

std::vector<Vector3> LayFleece(const FleeceShape& shape, int pieces) {
    if (pieces <= 0) {
        return {};
    }
    // The face takes a share of the points: spread more until enough are left.
    int total = pieces;
    std::vector<Vector3> spots = Spread(shape, total);
    while (static_cast<int>(spots.size()) < pieces) {
        total += pieces - static_cast<int>(spots.size());
        spots = Spread(shape, total);
    }
    // A spare point or two come off the bottom edge.
    spots.resize(static_cast<size_t>(pieces));
    return spots;
}
