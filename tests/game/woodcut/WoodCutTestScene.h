/*
 * Builds the scene shared by the tests of the bar, the cutter and the tree, and gives them short
 * ways to drive it. SetUp() registers the builder, Load() runs it, plays one frame and then binds
 * the references, so nothing in the scene can be used before the first Load(). Slider bounds and
 * stored values have to be set before that call to count from the start. Tests may load again: the
 * scene and the references are renewed, while the stored values and the captured log carry over.
 */
#pragma once

#include "core/events/EventAggregator.h"
#include "core/events/EventAggregatorCleaner.h"
#include "core/events/Events.h"
#include "core/pool/ObjectPool.h"
#include "core/services/ServiceLocator.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"
#include "game/woodcut/AttackBar.h"
#include "game/woodcut/DamageText.h"
#include "game/woodcut/ForceIndicator.h"
#include "game/woodcut/PlayerCutter.h"
#include "game/woodcut/TreeChopState.h"
#include "game/woodcut/TreeHealthIndicator.h"
#include "game/woodcut/TreeManager.h"
#include "game/woodcut/UpgradePanelTexts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The tree phase in miniature: a cutter, its bar from `sliderMin` to the stored power, a tree of
// five parts with its health bar, the damage pop-up pool and a camera with the three states the
// tree plays. No axe animation: tests hand hits to the tree themselves.
class WoodCutTestScene : public ::testing::Test {
protected:
    void SetUp() override {
        LogSinks::SetStderr(false);
        // The builder runs at load time, not here, so a test can still change sliderMin before it
        // calls Load().
        engine.AddScene("WoodCutTest", [this](Scene& s) { Build(s); });
    }

    // Loads the scene and runs its first frame, so every Start has run.
    void Load() {
        engine.LoadSceneNow("WoodCutTest");
        engine.Step();
        Bind();
    }

    // Must follow every load, as the references would otherwise still point at objects of the
    // scene before.
    void Bind() {
        Scene& s = engine.scene();
        bar = s.FindObjectOfType<AttackBar>();
        cutter = s.FindObjectOfType<PlayerCutter>();
        tree = s.FindObjectOfType<TreeManager>();
        health = s.FindObjectOfType<TreeHealthIndicator>();
        upgrades = s.FindObjectOfType<UpgradePanelTexts>();
        indicator = s.FindObjectOfType<ForceIndicator>();
    }

    // Press and release each get a frame of their own, so the game sees both. A tap therefore also
    // moves time on by two frames.
    void Tap() {
        engine.input().PointerDown(540.0f, 900.0f);
        engine.Step();
        engine.input().PointerUp();
        engine.Step();
    }

    static std::shared_ptr<AnimatorController> CutterController() {
        auto c = std::make_shared<AnimatorController>();
        c->states.push_back({"Idle", 0.0f, false, nullptr, ""});
        // The tap test depends on these 0.4 s: it taps again after 0.3 s and expects the swing to
        // be over some 0.2 s later.
        c->states.push_back({"Attack", 0.4f, false, nullptr, ""});
        c->states.push_back({"Dance", 1.0f, true, nullptr, ""});
        c->defaultState = "Idle";
        c->transitions.push_back({"Attack", "Attack", "Idle"});
        c->transitions.push_back({"Dance", "Dance", ""});
        return c;
    }

    // It has no transitions, so a state is reached only by being played by name; the names must
    // match those the tests hash.
    static std::shared_ptr<AnimatorController> CameraController() {
        auto c = std::make_shared<AnimatorController>();
        for (const char* state : {"Idle", "SimpleShake", "WoodsChopState", "PlayerDance"}) {
            c->states.push_back({state, 0.3f, false, nullptr, ""});
        }
        c->defaultState = "Idle";
        return c;
    }

    // A pop-up that returns itself when its half-second animation ends.
    static PrefabRef DamageTextPrefab() {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = "Pop";
        clip->length = 0.5f;
        // The event sits at the very end of the clip and calls Deactivate on the pop-up, which
        // sends it back to the pool.
        clip->AddEvent(0.5f, "Deactivate");
        auto c = std::make_shared<AnimatorController>();
        // When the clip ends the animator moves on to Gone, which has no clip and so no further
        // event.
        c->states.push_back({"Pop", 0.0f, false, clip, "Gone"});
        c->states.push_back({"Gone", 0.0f, false, nullptr, ""});
        c->defaultState = "Pop";
        // The lambda holds its own share of the controller, which keeps it alive after this
        // function returns.
        return MakePrefab("DamageText", [c](GameObject& root) {
            root.AddComponent<Animator>(c);
            root.AddComponent<DamageText>();
            root.scene().CreateGameObject("Label", &root.transform()).AddComponent<Text>();
        });
    }

    void Build(Scene& s) {
        s.CreateGameObject("Cleaner").AddComponent<EventAggregatorCleaner>();
        s.CreateGameObject("ServiceLocator").AddComponent<ServiceLocator>();
        GameObject& camera = s.CreateGameObject("Main Camera");
        camera.tag = "MainCamera";
        camera.AddComponent<Camera>();
        camera.AddComponent<Animator>(CameraController());

        GameObject& canvas = Ui::CreateCanvas(s, "Canvas");
        GameObject& barObject = Ui::CreateObject(s, "AttackBar", canvas.transform());
        Slider& slider = barObject.AddComponent<Slider>();
        slider.SetMinValue(sliderMin);
        // Only a starting value: loading replaces it with the stored power, for example 57.6 when
        // a test has saved that.
        slider.SetMaxValue(40.0f);
        slider.SetValue(sliderStart);
        AttackBar& attackBar = barObject.AddComponent<AttackBar>();
        attackBar.slider = slider;
        attackBar.currentDamage = Ui::CreateObject(s, "CurrentDamage", barObject.transform()).AddComponent<Text>();
        attackBar.maxDamage = Ui::CreateObject(s, "MaxDamage", barObject.transform()).AddComponent<Text>();
        GameObject& arrow = Ui::CreateObject(s, "ArrowContainer", canvas.transform());
        ForceIndicator& force = arrow.AddComponent<ForceIndicator>();
        force.ArrowContainer = arrow.GetComponent<RectTransform>();
        force.attackBar = attackBar;
        // Neither value is neutral, so an arrow angle that left out the offset or the step would
        // come out wrong.
        force.offset = 10.0f;
        force.step = 0.5f;

        GameObject& healthObject = Ui::CreateObject(s, "TreeHealthIndicator", canvas.transform());
        TreeHealthIndicator& healthBar = healthObject.AddComponent<TreeHealthIndicator>();
        healthBar.fillBackground = Ui::CreateObject(s, "Fill", healthObject.transform()).AddComponent<Image>();
        // The label is not handed to the health bar here; the tree test finds it by this name, so
        // the name must stay.
        Ui::CreateObject(s, "HpText", healthObject.transform()).AddComponent<Text>();

        GameObject& upgradeObject = Ui::CreateObject(s, "UpgradePanel", canvas.transform());
        UpgradePanelTexts& texts = upgradeObject.AddComponent<UpgradePanelTexts>();
        // Makes a text object under the upgrade panel and returns its component, ready to be
        // assigned to a field.
        const auto label = [&](const char* name) -> Text& {
            return Ui::CreateObject(s, name, upgradeObject.transform()).AddComponent<Text>();
        };
        texts.power.currentPowerText = label("CurrentPower");
        texts.power.powerCostText = label("PowerCost");
        texts.bonus.currentBonusText = label("CurrentBonus");
        texts.bonus.bonusCostText = label("BonusCost");

        GameObject& cutterObject = s.CreateGameObject("Cutter");
        PlayerCutter& playerCutter = cutterObject.AddComponent<PlayerCutter>();
        cutterObject.AddComponent<Animator>(CutterController());
        GameObject& axe = s.CreateGameObject("Axe", &cutterObject.transform());
        axe.tag = "Axe";
        axe.AddComponent<BoxCollider>().isTrigger = true;
        playerCutter.axe = axe;

        GameObject& treeObject = s.CreateGameObject("Tree");
        treeObject.transform().SetPosition({0.0f, 0.0f, 5.0f});
        // With the tree at z = 5 this puts the anchor at (0, 3, 5), and the expected pop-up
        // position is worked out from there.
        s.CreateGameObject("PopUpAnchor", &treeObject.transform()).transform().SetLocalPosition({0.0f, 3.0f, 0.0f});
        GameObject& trunk = s.CreateGameObject("Trunk", &treeObject.transform());
        Rigidbody& body = trunk.AddComponent<Rigidbody>();
        // Kinematic and without gravity, the trunk stands still until the last hit releases it.
        body.SetIsKinematic(true);
        body.SetUseGravity(false);
        trunk.AddComponent<BoxCollider>();
        TreeManager& treeManager = treeObject.AddComponent<TreeManager>();
        // This trigger is separate from the trunk's solid collider; it is the one expected to be
        // switched off when the tree falls.
        treeObject.AddComponent<BoxCollider>().isTrigger = true;
        treeManager.treeRB = body;
        for (int i = 1; i <= 5; ++i) {
            // The parts hang on the trunk, so they move with it when it falls. There are five
            // because the tests count damage in fifths of the hit points.
            treeManager.firstStepTreeParts.push_back(
                &s.CreateGameObject("Part" + std::to_string(i), &trunk.transform()));
        }
        GameObject& chips = s.CreateGameObject("Chips");
        treeManager.hitParticle.particleSystem = &chips.AddComponent<ParticleSystem>();
        treeManager.hitParticle.color = Color{0.6f, 0.4f, 0.2f, 1.0f};

        ObjectPool& pool = s.CreateGameObject("ObjectPool").AddComponent<ObjectPool>();
        // New pop-ups are placed under the canvas, and the pool entry carries the same name as the
        // prefab.
        pool.pools.push_back(Pool{&canvas.transform(), DamageTextPrefab(), "DamageText", {}});
    }

    // The bar at `value`, standing still, as if the player had just stopped it there.
    void StopBarAt(float value) {
        // The slider limits the value to its bounds, so a position outside them stops at the
        // nearer end. Loading must come first, as it sets the upper bound.
        bar->slider->SetValue(value);
        bar->SetToRoll(false);
    }

    int PartsOff() const {
        int off = 0;
        for (const Ref<GameObject>& part : tree->FirstStepTreeParts()) {
            // A part that has come off is only deactivated and stays in the list, so the inactive
            // ones are counted.
            off += part->activeSelf() ? 0 : 1;
        }
        return off;
    }

    // Read only while the scene is being built; a change after Load() has no effect until the next
    // one.
    float sliderMin = -40.0f;
    float sliderStart = 0.0f;
    // Members are destroyed in reverse order, so the engine goes before the log capture and the
    // scoped store, and both are still there while it shuts down.
    ScopedPlayerPrefs prefs;
    LogCapture log;
    Engine engine;
    // These references are filled by Bind() and replaced at each load.
    Ref<AttackBar> bar;
    Ref<PlayerCutter> cutter;
    Ref<TreeManager> tree;
    Ref<TreeHealthIndicator> health;
    Ref<UpgradePanelTexts> upgrades;
    Ref<ForceIndicator> indicator;
};
