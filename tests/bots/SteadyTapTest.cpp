/*
 * Shows a tapper one button per look and checks when it presses and where. The tapper carries its
 * memory from look to look, so the order of the looks within a test is what is being tested, while
 * the input is new each time.
 */
#include "bots/SteadyTap.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

#include "engine/ui/UiTestScene.h"

// A bot taps a panel's button as a player would: only once it has stopped sliding and sits on
// screen, in its middle.
namespace {
class SteadyTapTest : public UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        canvas = &Ui::CreateCanvas(scene(), "Canvas");
    }
    // A 200 x 100 button centred at (x, y) on the canvas.
    RectTransform& MakeButton(const std::string& name, float x, float y) {
        // The position given is the lower left corner: a centre of (540, 400) becomes (440, 350),
        // half the 200 x 100 size away.
        GameObject& g = Ui::CreateAnchored(scene(), name, canvas->transform(), {0, 0}, {x - 100, y - 50}, {200, 100});
        return *g.GetComponent<RectTransform>();
    }
    static void MoveTo(RectTransform& button, float x, float y) { button.SetAnchoredPosition({x - 100, y - 50}); }
    // Whether the look pressed, and where.
    bool Look(RectTransform& button) {
        // A fresh input per look keeps an earlier press from showing up in this one. What the
        // tapper queues becomes visible as pointerDown only after BeginFrame.
        InputState input;
        const bool pressed = tap.Try(button, input);
        input.BeginFrame();
        EXPECT_EQ(pressed, input.pointerDown);
        pressedAt = input.pointerPosition;
        return pressed;
    }

    GameObject* canvas = nullptr;
    SteadyTap tap;
    Vector3 pressedAt{};
};
}  // namespace

TEST_F(SteadyTapTest, TapsTheMiddleOnceTheButtonHasStoodStillForOneLook) {
    RectTransform& next = MakeButton("NextButton", 540, 400);
    EXPECT_FALSE(Look(next)) << "first seen: it may still be sliding";
    EXPECT_TRUE(Look(next));
    EXPECT_FLOAT_EQ(pressedAt.x, 540.0f);
    EXPECT_FLOAT_EQ(pressedAt.y, 400.0f);
    EXPECT_FALSE(Look(next)) << "a tap starts the wait over";
    EXPECT_TRUE(Look(next));
}

TEST_F(SteadyTapTest, ASlidingButtonIsNotTappedUntilItStops) {
    RectTransform& next = MakeButton("NextButton", 540, -300);
    // Seven looks, from -300 to 300, each at a new place. The look after the loop finds the button
    // still at 300 and presses.
    for (float y = -300; y < 400; y += 100) {
        MoveTo(next, 540, y);
        EXPECT_FALSE(Look(next)) << "at " << y;
    }
    EXPECT_TRUE(Look(next));
}

TEST_F(SteadyTapTest, AButtonOffScreenOrAnotherButtonIsNoTap) {
    RectTransform& away = MakeButton("Away", 540, -400);
    EXPECT_FALSE(Look(away));
    EXPECT_FALSE(Look(away)) << "still, but below the screen";
    RectTransform& first = MakeButton("First", 300, 400);
    RectTransform& second = MakeButton("Second", 300, 400);
    EXPECT_FALSE(Look(first));
    EXPECT_FALSE(Look(second)) << "the same place, but another button";
    // Second was just seen at this place, so without the reset the next look would already tap;
    // with it, the wait takes two looks again.
    tap.Reset();
    EXPECT_FALSE(Look(second)) << "nothing remembered after a reset";
    EXPECT_TRUE(Look(second));
}
