#pragma once

#include "core/events/EventAggregator.h"
#include "core/events/EventAggregatorCleaner.h"
#include "core/events/Events.h"
#include "core/services/ServiceLocator.h"
#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"
#include "scenes/WoodCutDiskPhase.h"
#include "game/woodcut/AttackBar.h"
#include "game/woodcut/ChopTrigger.h"
#include "game/woodcut/Crosshair.h"
#include "game/woodcut/DotLine.h"
#include "game/woodcut/PlayerAxe.h"
#include "game/woodcut/WoodCutter.h"
#include "game/woodcut/WoodDisk.h"
#include "game/woodcut/WoodsCleaner.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// A cutter of fixed power that only gives the attack bar its maximum.
class FixedPowerCutter : public Component, public WoodCutter {
public:
    void Start() override { bar->Init(*this); }
    const std::string& name() const override { return gameObject().name; }
    void SetName(const std::string& value) override { gameObject().name = value; }
    float Power() const override { return power; }
    void SetPower(float) override {}
    AttackBar* GetAttackBar() const override { return bar.Get(); }
    void SetAttackBar(AttackBar* value) override { bar = value; }
    void StartAttack() override {}

    Ref<AttackBar> bar;
    float power = 40.0f;
};

// Counts the disk phase's events as a listener on the bus would see them.
class DiskEventCounter : public Component {
public:
    void OnEnable() override {
        using EventAggregation::EventAggregator;
        using EventAggregation::IEventBase;
        EventAggregator::Subscribe<OnDiskChopFinished>(this, [this] { ++finished; });
        EventAggregator::Subscribe<OnNextChopTriggerActivated>(this, [this](IEventBase* e) {
            activated.push_back(static_cast<OnNextChopTriggerActivated*>(e)->collider);
        });
        EventAggregator::Subscribe<OnChopTriggered>(this, [this](IEventBase*) { ++chopped; });
        EventAggregator::Subscribe<OnGetStimulationText>(this, [this](IEventBase* e) {
            praises.push_back(static_cast<OnGetStimulationText*>(e)->Value);
        });
    }

    int finished = 0;
    int chopped = 0;
    std::vector<Ref<Collider>> activated;
    std::vector<StimulType> praises;
};

// The bus and registry, an attack bar (-40 .. 40, power 40) and whatever `extra` adds. With
// `diskPhase` on, the disk phase exactly as the wood-cut scene gets it.
class DiskPhaseScene : public ::testing::Test {
protected:
    void SetUp() override {
        LogSinks::SetStderr(false);
        Random::InitState(5);
        engine.AddScene("DiskPhaseTest", [this](Scene& s) { Build(s); });
    }

    // Loads the scene and runs its first frame, so every Start has run.
    void Load() {
        engine.LoadSceneNow("DiskPhaseTest");
        engine.Step();
    }

    void Build(Scene& s) {
        s.CreateGameObject("Cleaner").AddComponent<EventAggregatorCleaner>();
        s.CreateGameObject("ServiceLocator").AddComponent<ServiceLocator>();
        events = &s.CreateGameObject("Events").AddComponent<DiskEventCounter>();

        GameObject& canvas = Ui::CreateCanvas(s, "Canvas");
        GameObject& barObject = Ui::CreateObject(s, "AttackBar", canvas.transform());
        Slider& slider = barObject.AddComponent<Slider>();
        slider.SetMinValue(-power);
        slider.SetMaxValue(power);
        slider.SetValue(0.0f);
        AttackBar& attackBar = barObject.AddComponent<AttackBar>();
        attackBar.slider = slider;
        attackBar.currentDamage = Ui::CreateObject(s, "CurrentDamage", barObject.transform()).AddComponent<Text>();
        attackBar.maxDamage = Ui::CreateObject(s, "MaxDamage", barObject.transform()).AddComponent<Text>();
        bar = &attackBar;
        FixedPowerCutter& cutter = s.CreateGameObject("Cutter").AddComponent<FixedPowerCutter>();
        cutter.bar = &attackBar;
        cutter.power = power;

        if (diskPhase) {
            phase = BuildWoodCutDiskPhase(s, WoodCutDiskPhaseInputs{});
        }
        if (extra) {
            extra(s);
        }
    }

    void Tap() {
        engine.input().PointerDown(540.0f, 900.0f);
        engine.Step();
        engine.input().PointerUp();
        engine.Step();
    }

    // Runs frames until `done` holds or `seconds` of game time have passed; true if it held.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        const double end = engine.time().time + seconds;
        while (engine.time().time < end) {
            if (done()) {
                return true;
            }
            engine.Step();
        }
        return done();
    }

    bool diskPhase = true;
    float power = 40.0f;  // the cutter's power: the bar runs from -power to +power
    std::function<void(Scene&)> extra;
    LogCapture log;
    Engine engine;
    Ref<AttackBar> bar;
    Ref<DiskEventCounter> events;
    WoodCutDiskPhase phase;
};
