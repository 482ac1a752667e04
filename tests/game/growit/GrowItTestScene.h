#pragma once

#include "core/events/EventAggregator.h"
#include "core/events/EventAggregatorCleaner.h"
#include "core/services/ServiceLocator.h"
#include "game/growit/AllVegetables.h"
#include "game/growit/DragController.h"
#include "game/growit/GrowProgressBar.h"
#include "game/growit/RidgeController.h"
#include "game/growit/VegetableController.h"
#include "game/growit/VegetableDetector.h"
#include "game/growit/VegetableType.h"
#include "engine/camera/Camera.h"
#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Counts the parameterless publishes of one event type, from Listen on (the bus is emptied at
// every scene start, so listen after loading).
template <class Event>
struct Heard {
    int count = 0;
    void Hear() { ++count; }
    void Listen() { EventAggregation::EventAggregator::Subscribe<Event>(this, &Heard::Hear); }
};

// A garden in miniature: the bus reset, the registry, a camera straight above the origin
// looking down, and a ground slab on the ground layer with its top at y = 0. Each test adds what
// it needs through `extra`.
class GrowItTestScene : public ::testing::Test {
protected:
    static constexpr float CameraHeight = 12.0f;
    // The camera sees the ground out to about 6.9 either way along z: the edge is on screen.
    static constexpr float GroundHalfSize = 5.0f;

    GrowItTestScene() {
        LogSinks::SetStderr(false);
        Random::InitState(3);
    }

    void Load(std::function<void(Scene&)> extra) {
        const std::string name = "GrowItTest" + std::to_string(++scenes);
        engine.AddScene(name, [extra](Scene& s) {
            s.CreateGameObject("EventAggregatorCleaner").AddComponent<EventAggregatorCleaner>();
            s.CreateGameObject("ServiceLocator").AddComponent<ServiceLocator>();
            GameObject& camera = s.CreateGameObject("Main Camera");
            camera.tag = "MainCamera";
            camera.transform().SetPosition({0.0f, CameraHeight, 0.0f});
            camera.transform().SetEulerAngles({90.0f, 0.0f, 0.0f});
            camera.AddComponent<Camera>();
            GameObject& ground = s.CreateGameObject("Ground");
            ground.layer = LayerMask::NameToLayer("Ground");
            BoxCollider& slab = ground.AddComponent<BoxCollider>();
            slab.size = {2.0f * GroundHalfSize, 1.0f, 2.0f * GroundHalfSize};
            slab.center = {0.0f, -0.5f, 0.0f};
            extra(s);
        });
        engine.LoadSceneNow(name);
        engine.Step();
    }

    Scene& scene() { return engine.scene(); }
    double Now() { return engine.time().time; }

    // Frames until `done` holds after one; false when `seconds` ran out first.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        const double end = Now() + seconds;
        while (Now() < end) {
            engine.Step();
            if (done()) {
                return true;
            }
        }
        return false;
    }

    // The screen point the camera sees `world` at.
    Vector3 ScreenOf(const Vector3& world) { return Camera::main()->WorldToScreenPoint(world); }

    static PrefabRef VegetableTemplate(VegetableType type, const std::string& name) {
        return MakePrefab(name, [type, name](GameObject& root) {
            root.name = name;
            root.AddComponent<SphereCollider>().radius = 0.3f;
            root.AddComponent<Rigidbody>().SetConstraints(RigidbodyConstraints::FreezeRotation);
            root.AddComponent<VegetableController>().vegetableType = type;
            root.AddComponent<DragController>();
        });
    }

    // A loose vegetable at `at`.
    static GameObject& AddVegetable(Scene& s, VegetableType type, const Vector3& at) {
        GameObject& veg = s.Instantiate(*VegetableTemplate(type, "Vegetable"), at, Quaternion::identity());
        return veg;
    }

    // A basket pad 1.8 across and 0.3 high at `at`, under a parent resting at half scale.
    static VegetableDetector& AddDetector(Scene& s, VegetableType kind, const Vector3& at) {
        GameObject& basket = s.CreateGameObject("Basket");
        basket.transform().SetPosition(at);
        basket.transform().SetLocalScale({0.5f, 0.5f, 0.5f});
        GameObject& pad = s.CreateGameObject("Detector", &basket.transform());
        pad.transform().SetLocalScale({2.0f, 2.0f, 2.0f});
        BoxCollider& box = pad.AddComponent<BoxCollider>();
        box.size = {1.8f, 0.3f, 1.8f};
        box.center = {0.0f, 0.15f, 0.0f};
        VegetableDetector& detector = pad.AddComponent<VegetableDetector>();
        detector.parent = basket;
        detector.vegetableToAbsorb = kind;
        return detector;
    }

    // The grow bar and a garden of `ridges` ridges in a row along x, all growing `type`.
    static void AddGarden(Scene& s, int ridges) {
        s.CreateGameObject("GrowBar").AddComponent<GrowProgressBar>();
        GameObject& garden = s.CreateGameObject("AllVegetables");
        garden.AddComponent<AllVegetables>();
        for (int i = 0; i < ridges; ++i) {
            GameObject& ridge = s.CreateGameObject("Ridge", &garden.transform());
            ridge.transform().SetPosition({-4.0f + 4.0f * static_cast<float>(i), 0.0f, -4.0f});
            ridge.AddComponent<RidgeController>();
        }
    }

    ScopedPlayerPrefs prefs;
    LogCapture log;
    Engine engine;
    int scenes = 0;
};
