#pragma once

#include "engine/math/Vector3.h"

#include <optional>

// Where the 1080 x 1920 logical screen sits inside a window or drawable of any size: scaled to fit
// whole, keeping 9:16, centred, with bars on the sides or above and below. Window coordinates are
// SDL's (origin top-left, y down); logical ones the engine's (origin bottom-left, y up).
struct Letterbox {
    float areaWidth = 0.0f;   // the whole window or drawable
    float areaHeight = 0.0f;
    float offsetX = 0.0f;     // the game's rectangle inside it, from the top-left corner
    float offsetY = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    float scale = 0.0f;       // area units per logical pixel

    static Letterbox Fit(float areaWidth, float areaHeight);

    // A point of the area in logical pixels, kept on the screen's edge when it lies in a bar.
    Vector2 ToLogical(float areaX, float areaY) const;
    // The same, or nothing when the point lies in a bar (a press there is not a press on the game).
    std::optional<Vector2> ToLogicalInside(float areaX, float areaY) const;
    // A logical point back to area coordinates (top-left origin).
    Vector2 ToArea(const Vector2& logical) const;

    // The game's rectangle in OpenGL's viewport convention (origin bottom-left), whole pixels.
    struct Viewport {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    Viewport GlViewport() const;
};
