#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <string>

// How a partly filled image is cut; fillOrigin picks the edge the fill grows from.
enum class FillMethod {
    Horizontal,  // origin 0: from the left, 1: from the right
    Vertical,    // origin 0: from the bottom, 1: from the top
    Radial360,   // origin 0: bottom, 1: right, 2: top, 3: left; fillClockwise picks the turn
};

// A picture on a UI rectangle (the RectTransform on the same object). The sprite is a name the
// window layer maps to a picture ("circle_empty", "circle_full", ...); an empty name draws a plain
// rectangle in `color`.
class Image : public Component {
public:
    std::string sprite;
    Color color = Color::white();
    // A raycast target stops presses from reaching buttons drawn under it.
    bool raycastTarget = true;

    // The share of the image drawn, 0..1. 1 is the whole image, so a plain image ignores it.
    float fillAmount() const { return fill; }
    // Kept within 0..1; a value that is not a number reads as 0 (nothing drawn).
    void SetFillAmount(float value);
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;

    void OnEnable() override;
    void OnDisable() override;

private:
    float fill = 1.0f;
};
