#pragma once

#include "core/events/EventAggregator.h"
#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "scenes/LevelFlowBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

// Counts the parameterless publishes of one event type from the moment it subscribes.
template <class Event>
struct PublishCounter {
    int count = 0;
    double lastTime = -1.0;
    void Heard() {
        ++count;
        lastTime = Engine::Current().time().time;
    }
    void Listen() { EventAggregation::EventAggregator::Subscribe<Event>(this, &PublishCounter::Heard); }
};

// An engine with a fresh in-memory store and a quiet log, and helpers to run it. The store holds
// an answer to the ad consent question, as a player's does after the first start: levels start
// without waiting for it. Tests of the first start delete the key.
class LevelFlowFixture : public ::testing::Test {
protected:
    LevelFlowFixture() {
        LogSinks::SetStderr(false);
        PlayerPrefs::SetInt(ConsentKey, 2);
    }
    inline static const std::string ConsentKey = "AdConsent";

    // A scene holding only the level flow.
    void AddFlowScene(const std::string& name, const std::string& caption = "Go!") {
        engine.AddScene(name, [caption](Scene& s) {
            LevelFlowOptions options;
            options.caption = caption;
            AddLevelFlow(s, options);
        });
    }

    Scene& scene() { return engine.scene(); }
    GameObject* Find(const std::string& name) { return scene().Find(name); }
    double Now() { return engine.time().time; }

    // Whole frames until `seconds` of run time have passed (game time, unless an ad holds it).
    void Run(double seconds) { engine.RunFor(seconds); }
    // Frames until `done` holds (checked after each frame); false when `maxSeconds` ran out.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds) {
        const double end = Now() + maxSeconds;
        while (Now() < end) {
            engine.Step();
            if (done()) {
                return true;
            }
        }
        return false;
    }
    // One frame in which `key` goes down, and the next in which it comes up.
    void PressKey(KeyCode key) {
        engine.input().KeyDown(key);
        engine.Step();
        engine.input().KeyUp(key);
        engine.Step();
    }

    ScopedPlayerPrefs prefs;
    LogCapture log;
    Engine engine;
};
