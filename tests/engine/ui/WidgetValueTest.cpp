/*
 * Checks that Image and Slider hold their numbers inside their bounds whatever is written to them.
 * Each test writes through the setters and reads the value back, mostly with exact equality,
 * because a clamped value must be the bound itself and not something close to it.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

TEST(WidgetValueTest, FillAmountStaysWithinZeroAndOne) {
    struct Case {
        float written;
        float read;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // NaN needs a rule of its own: comparisons with it are false, so a plain clamp would let it
    // through. Here it reads as empty.
    const std::vector<Case> cases{
        {0.0f, 0.0f}, {0.25f, 0.25f}, {1.0f, 1.0f}, {1.5f, 1.0f}, {-0.1f, 0.0f},
        {inf, 1.0f},  {-inf, 0.0f},   {std::nanf(""), 0.0f},
    };
    for (const Case& c : cases) {
        Image image;
        image.SetFillAmount(c.written);
        EXPECT_EQ(image.fillAmount(), c.read) << "written " << c.written;
    }
}

TEST(WidgetValueTest, HealthBarDrainsToZeroAndNoFurther) {
    // The tree's bar takes each hit off the current fill; overshooting hits stop at empty.
    Image bar;
    bar.SetFillAmount(1.0f);
    // The fill goes 1.0, about 0.6, about 0.2, and the third hit would leave about -0.2, which is
    // stored as 0.
    for (float hit : {0.4f, 0.4f, 0.4f}) {
        bar.SetFillAmount(bar.fillAmount() - hit);
    }
    EXPECT_EQ(bar.fillAmount(), 0.0f);
}

TEST(WidgetValueTest, SliderKeepsItsValueWithinTheBounds) {
    struct Case {
        const char* what;
        float min, max, value;  // applied in that order, after the defaults 0..1
        float expected;
    };
    // When the bounds cross, the lower one wins: with 5 and 3, a written 4 reads 5. NaN also falls
    // to the lower bound.
    const std::vector<Case> cases{
        {"attack bar range, middle", -40.0f, 40.0f, 13.4f, 13.4f},
        {"past the upper end", -40.0f, 40.0f, 41.3333f, 40.0f},
        {"past the lower end", -40.0f, 40.0f, -40.5f, -40.0f},
        {"non-integral upper bound", 0.0f, 57.6f, 58.0f, 57.6f},
        {"not a number", -40.0f, 40.0f, std::nanf(""), -40.0f},
        {"crossed bounds give a bound", 5.0f, 3.0f, 4.0f, 5.0f},
    };
    for (const Case& c : cases) {
        Slider s;
        s.SetMinValue(c.min);
        s.SetMaxValue(c.max);
        s.SetValue(c.value);
        EXPECT_EQ(s.value(), c.expected) << c.what;
    }
}

TEST(WidgetValueTest, SliderBoundsMoveTheValueBackInside) {
    Slider s;
    s.SetMinValue(-48.0f);
    s.SetMaxValue(48.0f);
    s.SetValue(46.0f);
    s.SetMaxValue(40.0f);  // the upgrade goes the other way in a test scene
    EXPECT_EQ(s.value(), 40.0f);
    // The lower bound now lies above the upper one of 40, and the value follows the lower.
    s.SetMinValue(42.0f);
    EXPECT_EQ(s.value(), 42.0f);
    EXPECT_EQ(s.normalizedValue(), 0.0f);  // crossed bounds: nothing sensible to show
}

TEST(WidgetValueTest, SliderSwingReachesBothEndsExactly) {
    // The attack bar's swing relies on the clamp landing on the bound itself.
    Slider s;
    s.SetMinValue(-40.0f);
    s.SetMaxValue(40.0f);
    // Forty steps of 1.333 cover about 53, so the last ones push against the upper bound. The way
    // back is 80 long, or 60 steps, and the 70 taken leave ten to push against the lower bound.
    const float step = 40.0f / 30.0f;
    for (int i = 0; i < 40; ++i) {
        s.SetValue(s.value() + step);
    }
    EXPECT_EQ(s.value(), 40.0f);
    EXPECT_EQ(s.normalizedValue(), 1.0f);
    for (int i = 0; i < 70; ++i) {
        s.SetValue(s.value() - step);
    }
    EXPECT_EQ(s.value(), -40.0f);
}

TEST(WidgetValueTest, WholeNumberSliderRounds) {
    Slider s;
    // The upper bound has to be raised first, as the default of 1 would cut 3.6 down to 1.
    s.SetMaxValue(10.0f);
    s.SetWholeNumbers(true);
    s.SetValue(3.6f);
    EXPECT_EQ(s.value(), 4.0f);
    // A half goes to the even neighbour, so 2.5 gives 2, where std::round would give 3.
    s.SetValue(2.5f);
    EXPECT_EQ(s.value(), 2.0f);
}
