#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A bar showing a value between two bounds, drawn on its RectTransform: the background, then the
// filled part from the start edge of `direction` up to the value. Display only: the game moves it
// from code, the pointer does not drag it.
class Slider : public Component {
public:
    float value() const { return current; }
    float minValue() const { return lowest; }
    float maxValue() const { return highest; }
    bool wholeNumbers() const { return whole; }

    // Every write is kept within the bounds; changing a bound moves the value back inside.
    // A value that is not a number becomes the lower bound.
    void SetValue(float v);
    void SetMinValue(float v);
    void SetMaxValue(float v);
    // When on, the value is rounded to the nearest whole number (halves to even).
    void SetWholeNumbers(bool on);

    // Where the value sits between the bounds, 0..1; 0 when both bounds are equal.
    float normalizedValue() const;
    // True when the value was last set inside a physics step: the window then draws it blended
    // between its steps (a bar rolled on the fixed step), not between frames.
    bool setOnFixedStep() const { return fixedStepDriven; }

    SliderDirection direction = SliderDirection::LeftToRight;
    Color backgroundColor{0.2f, 0.2f, 0.2f, 1.0f};
    Color fillColor = Color::white();

private:
    float Constrain(float v) const;

    float lowest = 0.0f;
    float highest = 1.0f;
    float current = 0.0f;
    bool whole = false;
    bool fixedStepDriven = false;
};
