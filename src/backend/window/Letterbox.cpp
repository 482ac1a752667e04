#include "backend/window/Letterbox.h"

#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

namespace {
float LogicalWidth() { return static_cast<float>(Screen::width()); }
float LogicalHeight() { return static_cast<float>(Screen::height()); }
}  // namespace

Letterbox Letterbox::Fit(float areaWidth, float areaHeight) {
    Letterbox box;
    box.areaWidth = std::max(areaWidth, 1.0f);
    box.areaHeight = std::max(areaHeight, 1.0f);
    box.scale = std::min(box.areaWidth / LogicalWidth(), box.areaHeight / LogicalHeight());
    box.width = LogicalWidth() * box.scale;
    box.height = LogicalHeight() * box.scale;
    box.offsetX = (box.areaWidth - box.width) * 0.5f;
    box.offsetY = (box.areaHeight - box.height) * 0.5f;
    return box;
}

Vector2 Letterbox::ToLogical(float areaX, float areaY) const {
    const float x = (areaX - offsetX) / scale;
    const float yDown = (areaY - offsetY) / scale;
    return {std::clamp(x, 0.0f, LogicalWidth()), std::clamp(LogicalHeight() - yDown, 0.0f, LogicalHeight())};
}

std::optional<Vector2> Letterbox::ToLogicalInside(float areaX, float areaY) const {
    if (areaX < offsetX || areaX > offsetX + width || areaY < offsetY || areaY > offsetY + height) {
        return std::nullopt;
    }
    return ToLogical(areaX, areaY);
}

Vector2 Letterbox::ToArea(const Vector2& logical) const {
    return {offsetX + logical.x * scale, offsetY + (LogicalHeight() - logical.y) * scale};
}

Letterbox::Viewport Letterbox::GlViewport() const {
    Viewport v;
    v.x = static_cast<int>(std::lround(offsetX));
    v.width = std::max(1, static_cast<int>(std::lround(offsetX + width)) - v.x);
    // GL counts rows from the bottom: the bar below the game is as tall as the one above.
    const int top = static_cast<int>(std::lround(offsetY));
    const int bottom = static_cast<int>(std::lround(offsetY + height));
    v.height = std::max(1, bottom - top);
    v.y = static_cast<int>(std::lround(areaHeight)) - bottom;
    return v;
}
