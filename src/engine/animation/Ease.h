#pragma once

// The easing curves of the tweening library. Each maps the share of a tween's duration that has
// passed (0..1) to the share of the way from the start value to the end value; all give 0 at 0
// and 1 at 1, the Back and Elastic ones overshoot in between.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// What a tween uses when nobody names an easing.
inline constexpr Ease DefaultEase = Ease::OutQuad;

// t is clamped to 0..1.
float ApplyEase(Ease ease, float t);

// For logs and tests: "OutQuad".
const char* EaseName(Ease ease);
