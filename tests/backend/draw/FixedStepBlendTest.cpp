/*
 * Checks that values changed only on the physics step are drawn evenly when pictures come at
 * another rate. The fixture builds a scene with a bar and an axe; Draw steps the engine, captures
 * the scene after each game frame, then sets a draw time and records one sample per picture. One
 * test reads blended samples at two drawing rates, the other reads the raw state, which shows that
 * the evenness comes from PoseInterpolation.
 */
#ifdef HOMESTEAD_HAVE_WINDOW

#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiObjects.h"
#include "backend/draw/PoseInterpolation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {
// What the attack bar and the disk phase's axe do: a bar and an object moved once per physics
// step, 50 a second, under frames of 60 a second.
class FixedStepMover : public Component {
public:
    // Must be set before the first physics step, since FixedUpdate uses it without a check.
    Ref<Slider> bar;
    void FixedUpdate() override {
        bar->SetValue(bar->value() + 0.004f);
        transform().Translate({1.0f, 0.0f, 0.0f});
    }
};

class FixedStepBlendTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogSinks::SetStderr(false);
        engine.AddScene("T", [](Scene& s) {
            GameObject& canvas = Ui::CreateCanvas(s, "Canvas");
            GameObject& barObject = Ui::CreateAnchored(s, "Bar", canvas.transform(), {0.5f, 0.5f}, {0.0f, 0.0f},
                                                       {800.0f, 60.0f});
            Slider& bar = barObject.AddComponent<Slider>();
            s.CreateGameObject("Axe").AddComponent<FixedStepMover>().bar = bar;
        });
        engine.LoadSceneNow("T");
    }

    // The bar's share and the axe's x in each picture, drawn every `framesPerPicture` game frames.
    void Draw(int pictures, int framesPerPicture, std::vector<float>& bar, std::vector<float>& axe,
              bool blended = true) {
        const Slider& slider = *engine.scene().Find("Bar")->GetComponent<Slider>();
        const Transform& t = engine.scene().Find("Axe")->transform();
        for (int i = 0; i < pictures; ++i) {
            for (int f = 0; f < framesPerPicture; ++f) {
                engine.Step();
                // Captured after each game frame, not once per picture, so the history also holds
                // the frames that are stepped but not drawn.
                poses.Capture(engine.scene(), engine.time().time, engine.time().fixedTime, engine.FixedStepVersions());
            }
            poses.SetDrawTime(PoseInterpolation::DrawTimeFor(engine.time().time, 1 / 60.0, 0.0, 0.02));
            Vector3 p = t.localPosition();
            Quaternion q = t.localRotation();
            if (blended) {
                poses.Blend(t, p, q);
            }
            bar.push_back(blended ? poses.SliderShare(slider) : slider.normalizedValue());
            axe.push_back(p.x);
        }
    }

    static void ExpectEvenSteps(const std::vector<float>& drawn, float step, float tolerance, const char* what) {
        for (size_t i = 1; i < drawn.size(); ++i) {
            EXPECT_NEAR(drawn[i] - drawn[i - 1], step, tolerance) << what << ", picture " << i;
        }
    }

    Engine engine;
    PoseInterpolation poses;
};

TEST_F(FixedStepBlendTest, WhatMovesOnThePhysicsStepIsDrawnInEvenStepsAtAnyDrawingRate) {
    std::vector<float> bar;
    std::vector<float> axe;
    Draw(5, 1, bar, axe);  // histories filled
    for (const int framesPerPicture : {1, 2}) {
        // Starting afresh keeps the last picture of one rate from being compared with the first of
        // the next.
        bar.clear();
        axe.clear();
        Draw(30, framesPerPicture, bar, axe);
        // 50 steps a second drawn 60 (or 30) times a second: 5/6 (or 5/3) of a step per picture.
        const float perPicture = framesPerPicture * 50.0f / 60.0f;
        // At one frame per picture the bar gains 5/6 of 0.004, about 0.0033, and the axe 0.83; at
        // two frames both gains double.
        ExpectEvenSteps(bar, perPicture * 0.004f, 1e-4f, "bar");
        ExpectEvenSteps(axe, perPicture, 1e-3f, "axe");
    }
}

TEST_F(FixedStepBlendTest, TheStateItselfStepsUnevenlySoTheBlendIsWhatEvensIt) {
    std::vector<float> bar;
    std::vector<float> axe;
    Draw(5, 1, bar, axe);
    bar.clear();
    axe.clear();
    Draw(12, 1, bar, axe, false);
    int still = 0;
    for (size_t i = 1; i < axe.size(); ++i) {
        // Exact comparison works here: the unblended axe sits on whole numbers, so a frame without
        // a physics step repeats the same value.
        still += axe[i] == axe[i - 1] ? 1 : 0;
    }
    EXPECT_GE(still, 1) << "one frame in six has no physics step";
    // The axe starts at 0 and gains exactly 1 per physics step, so its x doubles as a step
    // counter.
    EXPECT_EQ(engine.scene().Find("Axe")->transform().localPosition().x, static_cast<float>(engine.time().fixedSteps))
        << "drawing never moves the game";
}
}  // namespace

#endif
