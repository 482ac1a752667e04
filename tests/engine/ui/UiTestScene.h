#pragma once

#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiObjects.h"

#include <gtest/gtest.h>

// A running empty scene to build UI in; objects made after the load are active at once.
class UiTestScene : public ::testing::Test {
protected:
    void SetUp() override {
        LogSinks::SetStderr(false);
        engine.AddScene("UiTest", [](Scene&) {});
        engine.LoadSceneNow("UiTest");
    }

    Scene& scene() { return engine.scene(); }

    // Press at one point, release at another, one frame each.
    void Drag(float x0, float y0, float x1, float y1) {
        engine.input().PointerDown(x0, y0);
        engine.Step();
        engine.input().PointerMove(x1, y1);
        engine.input().PointerUp();
        engine.Step();
        engine.Step();
    }
    void Tap(float x, float y) { Drag(x, y, x, y); }

    Engine engine;
};
