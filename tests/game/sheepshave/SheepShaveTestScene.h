#pragma once

#include "core/events/EventAggregator.h"
#include "core/events/EventAggregatorCleaner.h"
#include "core/events/Events.h"
#include "core/services/ServiceLocator.h"
#include "engine/camera/Camera.h"
#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiObjects.h"
#include "game/sheepshave/Shave.h"
#include "game/sheepshave/ShaveController.h"
#include "game/sheepshave/ShaveMachine.h"
#include "game/sheepshave/SheepRotator.h"
#include "game/sheepshave/SheepShaveProgressBar.h"
#include "game/sheepshave/SheepShaveStageBar.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// The shearing game in miniature: a camera looking along +z at the shearing point, the queue with
// its three points, the machine, both bars, and a "Post" beside the sheep for the ray to meet.
// A sheep is a ball of radius 1 whose wool (six pieces) covers only the left of its face towards
// the camera, so the right of it is bare skin. No level flow: tests publish OnStartGame and
// OnFinish themselves.
class SheepShaveTestScene : public ::testing::Test {
protected:
    static constexpr float WalkSeconds = 1.0f;
    inline static const Vector3 Spawn{-5.0f, 0.0f, 0.0f};
    inline static const Vector3 ShavePlace{0.0f, 0.0f, 0.0f};
    inline static const Vector3 Done{5.0f, 0.0f, 0.0f};
    inline static const Vector3 PostPlace{3.0f, 0.0f, 0.0f};
    // The wool, in the sheep's own space: two columns of three on the left of its front.
    inline static const std::vector<Vector3> WoolSpots{{-0.7f, -0.25f, -0.8f}, {-0.7f, 0.0f, -0.8f},
                                                       {-0.7f, 0.25f, -0.8f}, {-0.45f, -0.25f, -0.95f},
                                                       {-0.45f, 0.0f, -0.95f}, {-0.45f, 0.25f, -0.95f}};
    // A point of bare skin on the front of the sheep, in its own space.
    inline static const Vector3 BareSkin{0.5f, 0.0f, -0.86f};

    void SetUp() override {
        LogSinks::SetStderr(false);
        engine.AddScene("SheepShaveTest", [this](Scene& s) { Build(s); });
    }

    // Loads the scene and runs its first frame: the stage bar is laid out and sheep 1 walks in.
    void Load() {
        engine.LoadSceneNow("SheepShaveTest");
        engine.Step();
        Scene& s = engine.scene();
        controller = s.FindObjectOfType<ShaveController>();
        machine = s.FindObjectOfType<ShaveMachine>();
        woolBar = s.FindObjectOfType<SheepShaveProgressBar>();
        stageBar = s.FindObjectOfType<SheepShaveStageBar>();
        clipper = s.Find("Clipper");
    }

    static PrefabRef SheepPrefab(bool turns) {
        return MakePrefab("Sheep", [turns](GameObject& root) {
            root.layer = LayerMask::NameToLayer("Sheep");
            root.AddComponent<SphereCollider>().radius = 1.0f;
            root.AddComponent<Shave>();
            if (turns) {
                root.AddComponent<SheepRotator>();
            }
            for (const Vector3& spot : WoolSpots) {
                GameObject& piece = root.scene().CreateGameObject("Wool", &root.transform());
                piece.tag = "Wool";
                piece.layer = LayerMask::NameToLayer("Wool");
                piece.transform().SetLocalPosition(spot);
                piece.AddComponent<SphereCollider>().radius = 0.1f;
            }
        });
    }

    void Build(Scene& s) {
        s.CreateGameObject("Cleaner").AddComponent<EventAggregatorCleaner>();
        s.CreateGameObject("ServiceLocator").AddComponent<ServiceLocator>();
        GameObject& camera = s.CreateGameObject("Main Camera");
        camera.tag = "MainCamera";
        camera.transform().SetPosition({0.0f, 0.0f, -10.0f});
        camera.AddComponent<Camera>();

        GameObject& canvas = Ui::CreateCanvas(s, "Canvas");
        GameObject& wool = Ui::CreateObject(s, "WoolBar", canvas.transform());
        SheepShaveProgressBar& line = wool.AddComponent<SheepShaveProgressBar>();
        line.progressBarImage = &wool.AddComponent<Image>();
        GameObject& stages = Ui::CreateObject(s, "StageBar", canvas.transform());
        SheepShaveStageBar& points = stages.AddComponent<SheepShaveStageBar>();
        points.stagePointsParentPanel = stages;
        points.currentStageSprite = "current";
        points.completeStageSprite = "complete";
        points.stagePointImagePrefab = MakePrefab("Point", [](GameObject& root) {
            root.AddComponent<RectTransform>();
            root.AddComponent<Image>();
        });

        GameObject& post = s.CreateGameObject("Post");
        post.transform().SetPosition(PostPlace);
        post.AddComponent<BoxCollider>();

        auto point = [&](const char* name, const Vector3& at) -> Transform& {
            GameObject& g = s.CreateGameObject(name);
            g.transform().SetPosition(at);
            return g.transform();
        };
        ShaveController& queue = s.CreateGameObject("ShaveController").AddComponent<ShaveController>();
        queue.spawnPoint = point("SpawnPoint", Spawn);
        queue.shavePoint = point("ShavePoint", ShavePlace);
        queue.donePoint = point("DonePoint", Done);
        queue.sheepPrefab = SheepPrefab(sheepTurns);
        queue.stageCount = stageCount;

        GameObject& clip = s.CreateGameObject("Clipper");
        clip.transform().SetPosition(ClipperStart);
        ShaveMachine& shaver = s.CreateGameObject("ShaveMachine").AddComponent<ShaveMachine>();
        shaver.shaveMachine = clip.transform();
        shaver.radius = 0.2f;
        shaver.woolLayer = LayerMask::GetMask({"Wool"});
    }

    // Every sheep in the scene, oldest first.
    std::vector<GameObject*> Sheep() const {
        std::vector<GameObject*> out;
        for (GameObject* g : engine.scene().RootObjects()) {
            if (g->name == "Sheep") {
                out.push_back(g);
            }
        }
        return out;
    }
    GameObject& CurrentSheep() const { return *controller->currentSheep; }
    int WoolLeft() const { return CurrentSheep().transform().childCount(); }

    // Puts the pointer over a world point, as the main camera sees it, and runs a frame.
    void PointAt(const Vector3& world) {
        const Vector3 screen = Camera::main()->WorldToScreenPoint(world);
        engine.input().PointerMove(screen.x, screen.y);
        engine.Step();
    }
    Vector3 OnSheep(const Vector3& local) const { return CurrentSheep().transform().TransformPoint(local); }

    // The level under way with sheep 1 standing at the shearing point.
    void StartShearing() {
        Load();
        engine.RunFor(WalkSeconds + 0.1);
        EventAggregation::EventAggregator::Publish<OnStartGame>();
    }

    inline static const Vector3 ClipperStart{0.0f, -3.0f, -2.0f};
    Vector2 stageCount{3.0f, 3.0f};
    bool sheepTurns = false;
    LogCapture log;
    Engine engine;
    Ref<ShaveController> controller;
    Ref<ShaveMachine> machine;
    Ref<SheepShaveProgressBar> woolBar;
    Ref<SheepShaveStageBar> stageBar;
    Ref<GameObject> clipper;
};
