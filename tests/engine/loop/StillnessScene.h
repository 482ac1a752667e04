#pragma once

// A tiny level in which every kind of game time shows: a falling ball (physics), a ticking routine,
// a tween and a count of frame updates, with the level's pause panel. Tests of what stands still
// (a pause, an advertisement) compare its state with a run that never stopped.

#include "engine/animation/Tween.h"
#include "engine/loop/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiObjects.h"
#include "scenes/PausePanelBuilder.h"

class Ticker : public Component {
public:
    int ticks = 0;
    int updates = 0;
    Routine Count() {
        while (true) {
            co_await WaitForSeconds{0.1f};
            ++ticks;
        }
    }
    void Start() override {
        StartRoutine(Count());
        Tweens::Move(gameObject().transform(), Vector3{10.0f, 0.0f, 0.0f}, 3.0f);
    }
    void Update() override { ++updates; }
};

inline void BuildStillnessLevel(Scene& s) {
    GameObject& ball = s.CreateGameObject("Ball");
    ball.AddComponent<SphereCollider>().radius = 0.5f;
    ball.AddComponent<Rigidbody>();
    s.CreateGameObject("Ticker").AddComponent<Ticker>();
    AddPausePanel(s, Ui::CreateCanvas(s, "Canvas").transform());
}

// What the game shows: where things are, what has happened, its time.
struct GameState {
    double time;
    Vector3 ball;
    Vector3 tweened;
    int ticks;
    int updates;
    bool operator==(const GameState&) const = default;
};

inline GameState GameStateOf(Engine& engine) {
    const Ticker& t = *engine.scene().FindObjectsOfType<Ticker>().front();
    return {engine.time().time, engine.scene().Find("Ball")->transform().position(),
            t.gameObject().transform().position(), t.ticks, t.updates};
}
