#pragma once

#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

namespace ProgressTesting {

// Hears the finish channel of one bar type the way a game does: added on activation, removed on
// deactivation. `onFinish` lets a test act inside the handler.
template <typename Bar>
class FinishListener : public Component {
public:
    int heard = 0;
    bool barWasFinished = false;  // what the bars of the type reported while the handler ran
    std::function<void()> onFinish;

    void OnEnable() override { Bar::OnProgressFinished.Add(this, &FinishListener::Heard); }
    void OnDisable() override { Bar::OnProgressFinished.Remove(this, &FinishListener::Heard); }

private:
    void Heard(typename std::remove_cvref_t<decltype(std::declval<Bar>().FinishProgress())> /*finish*/) {
        ++heard;
        if (Bar* bar = scene().template FindObjectOfType<Bar>()) {
            barWasFinished = bar->Finished();
        }
        if (onFinish) {
            onFinish();
        }
    }
};

// An engine of its own per test, and a capture of everything logged.
class ProgressSceneTest : public ::testing::Test {
protected:
    void SetUp() override { LogSinks::SetStderr(false); }

    // Loads a new scene filled by `build` (replacing the one before) and runs its first frame.
    void Load(std::function<void(Scene&)> build) {
        const std::string name = "T" + std::to_string(engine.SceneCount());
        engine.AddScene(name, std::move(build));
        engine.LoadSceneNow(name);
        engine.Step();
    }

    template <typename Bar>
    static Bar& AddLineBar(Scene& s, const std::string& name, bool revert = false) {
        GameObject& go = s.CreateGameObject(name);
        Image& image = go.AddComponent<Image>();
        Bar& bar = go.AddComponent<Bar>();
        bar.progressBarImage = &image;
        bar.revert = revert;
        return bar;
    }

    template <typename T>
    T& Get(const std::string& objectName) {
        GameObject* go = engine.scene().Find(objectName);
        EXPECT_NE(go, nullptr) << objectName;
        return *go->GetComponent<T>();
    }

    Engine engine;
    LogCapture log;
};

}  // namespace ProgressTesting
