#pragma once

#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

// A running empty scene at the headless frame time (1/60 s); objects made in a test are active
// at once.
class AnimationTestScene : public ::testing::Test {
protected:
    void SetUp() override {
        LogSinks::SetStderr(false);
        engine.AddScene("AnimationTest", [](Scene&) {});
        engine.AddScene("Other", [](Scene&) {});
        engine.LoadSceneNow("AnimationTest");
    }

    Scene& scene() { return engine.scene(); }
    void Frames(int n) { engine.StepFrames(n); }

    Engine engine;
};
