#pragma once

#ifdef HOMESTEAD_HAVE_WINDOW

#include "backend/display/VirtualDisplay.h"
#include "backend/draw/Renderer.h"
#include "backend/window/GameWindow.h"
#include "backend/window/LeakUncheckedChild.h"
#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A real window (on an Xvfb of the suite's own) and a renderer, shared by a suite's tests that
// draw a tiny scene and read the picture back. A test body returns at once when `ranInChild`
// (LeakUncheckedChild.h); without a window to draw in it is skipped.
class WindowDrawFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (WindowWouldLeakHere() || EnsureDisplay(server, problem, DisplayChoice::PreferVirtual).empty()) {
            return;
        }
        WindowSettings settings;
        settings.vsync = false;
        window = GameWindow::Open(settings, problem);
        if (window) {
            renderer = Renderer::Create(problem);
        }
    }
    static void TearDownTestSuite() {
        renderer.reset();
        window.reset();
        server.reset();
    }

    void SetUp() override {
        ranInChild = RanInLeakUncheckedChild();
        if (ranInChild) {
            return;
        }
        if (!renderer) {
            GTEST_SKIP() << "no window to draw in: " << problem;
        }
        LogSinks::SetStderr(false);
        AddScenes();
    }
    // The suite's scenes, added to `engine` before each test.
    virtual void AddScenes() = 0;

    static inline std::unique_ptr<VirtualDisplay> server;
    static inline std::unique_ptr<GameWindow> window;
    static inline std::unique_ptr<Renderer> renderer;
    static inline std::string problem;
    Engine engine;
    bool ranInChild = false;  // the test ran in a child process of its own (LeakUncheckedChild.h)
};

#endif
