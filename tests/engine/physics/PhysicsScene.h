/*
 * Gives the physics tests a fixture that owns an engine, loads a scene from a callback and
 * advances it by whole fixed steps. Components in that scene write what they receive into a shared
 * journal as text lines, which the tests then compare or count. Load must come first, since Find
 * and the steps work on the scene it made current.
 */
#pragma once

// A tiny scene kit for the physics tests: an engine, a journal of events, a ground and balls.

#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"
#include "TableCase.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

struct Journal {
    std::vector<std::string> lines;
    int Count(const std::string& line) const {
        int n = 0;
        for (const auto& l : lines) {
            n += l == line ? 1 : 0;
        }
        return n;
    }
};

// Writes "<object> trigger|enter|stay <other object>" for every event it receives.
class EventRecorder : public Component {
public:
    explicit EventRecorder(Journal& j) : journal(&j) {}
    void OnTriggerEnter(Collider& other) override { journal->lines.push_back(name() + " trigger " + other.name()); }
    void OnCollisionEnter(const Collision& c) override {
        journal->lines.push_back(name() + " enter " + c.gameObject->name);
        lastCollision = c;
        // The contact points are copied into a vector of the recorder's own, so a test can read
        // them after the callback has ended.
        lastContacts.assign(c.contacts.begin(), c.contacts.end());
    }
    void OnCollisionStay(const Collision& c) override { journal->lines.push_back(name() + " stay " + c.gameObject->name); }
    Journal* journal;
    Collision lastCollision;
    std::vector<ContactPoint> lastContacts;
};

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override { LogSinks::SetStderr(false); }

    // The scene is built by the time this returns, so a test may call Find straight away, without
    // running a frame.
    Scene& Load(std::function<void(Scene&)> build) {
        engine.AddScene("Physics", std::move(build));
        engine.LoadSceneNow("Physics");
        return engine.scene();
    }
    // Exactly one physics step (a frame of one fixed step).
    void PhysicsStep() { engine.Frame(0.02, 0.02); }
    void PhysicsSteps(int n) {
        for (int i = 0; i < n; ++i) {
            PhysicsStep();
        }
    }
    // A name that is not found throws and fails the test with that name, instead of giving a null
    // to dereference.
    GameObject& Find(const std::string& name) {
        GameObject* g = engine.scene().Find(name);
        if (g == nullptr) {
            throw std::runtime_error("no object " + name);
        }
        return *g;
    }

    static GameObject& AddGround(Scene& s, float top = 0.0f, float thickness = 1.0f) {
        GameObject& g = s.CreateGameObject("Ground");
        // The centre lies half the thickness below the top: with the defaults at y -0.5, so the
        // box spans -1 to 0.
        g.transform().SetPosition({0.0f, top - thickness * 0.5f, 0.0f});
        g.AddComponent<BoxCollider>().size = {40.0f, thickness, 40.0f};
        return g;
    }
    static GameObject& AddBall(Scene& s, const std::string& name, const Vector3& at, float radius = 0.5f) {
        GameObject& g = s.CreateGameObject(name);
        g.transform().SetPosition(at);
        g.AddComponent<SphereCollider>().radius = radius;
        g.AddComponent<Rigidbody>();
        return g;
    }

    Journal journal;  // before the engine: the scene's components point into it
    Engine engine;
};
