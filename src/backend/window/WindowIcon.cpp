#include "backend/window/WindowIcon.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
struct Rgba {
    std::uint8_t r, g, b, a;
};
const Rgba Sky{135, 196, 236, 255};
const Rgba Field{88, 156, 66, 255};
const Rgba Sun{255, 204, 40, 255};
const Rgba Bark{150, 96, 52, 255};
const Rgba Rings{222, 178, 120, 255};
const Rgba Clear{0, 0, 0, 0};

// What is at (u, v), both 0..1 with v down.
Rgba At(float u, float v) {
    const float corner = 0.18f;
    const float cu = std::clamp(u, corner, 1.0f - corner);
    const float cv = std::clamp(v, corner, 1.0f - corner);
    if (std::hypot(u - cu, v - cv) > corner) {
        return Clear;
    }
    if (std::hypot(u - 0.72f, v - 0.27f) < 0.13f) {
        return Sun;
    }
    // The log lies across the field; its cut end faces the viewer on the left.
    if (std::hypot((u - 0.3f) / 0.14f, (v - 0.66f) / 0.16f) < 1.0f) {
        return std::hypot((u - 0.3f) / 0.14f, (v - 0.66f) / 0.16f) < 0.55f ? Rings : Bark;
    }
    if (u > 0.3f && u < 0.86f && v > 0.5f && v < 0.82f) {
        return Bark;
    }
    return v > 0.56f ? Field : Sky;
}
}  // namespace

PixelImage DrawWindowIcon(int size) {
    PixelImage image;
    image.width = size;
    image.height = size;
    image.rgba.resize(static_cast<size_t>(size) * static_cast<size_t>(size) * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Rgba c = At((static_cast<float>(x) + 0.5f) / static_cast<float>(size),
                              (static_cast<float>(y) + 0.5f) / static_cast<float>(size));
            std::uint8_t* p = &image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    return image;
}
