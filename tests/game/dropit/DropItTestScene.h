#pragma once

#include "game/levelflow/LevelFlowFixture.h"

#include "core/events/Events.h"
#include "core/pool/ObjectPool.h"
#include "game/dropit/Dragger.h"
#include "game/dropit/FruitCatcher.h"
#include "game/dropit/FruitController.h"
#include "game/dropit/FruitScoreManager.h"
#include "game/dropit/FruitSpawner.h"
#include "game/dropit/Thrower.h"
#include "game/levelflow/DestroyOnEnable.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/LineRenderer.h"
#include "engine/ui/UiObjects.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

// The fruit game in miniature, laid out so pulls are easy to aim: the camera sits at the origin
// looking along +z at a 3 x 3 board whose face is at z = BoardFace, so a pull of (dx, dy) on the
// board comes from pointer points straight over it. The post is far off to the side, the ground
// far below; one basket per kind sits well apart from the rest. The level flow runs as in a real
// scene and starts the level after its caption.
class DropItTestScene : public LevelFlowFixture {
protected:
    static constexpr float BoardFace = 4.99f;
    static constexpr float FruitRadius = 0.25f;
    inline static const Vector3 SpawnPosition{50.0f, 0.0f, 0.0f};
    inline static const Vector3 GroundTop{0.0f, -50.0f, 0.0f};
    inline static const std::array<std::string, 3> Kinds{"Apple", "Pineapple", "Watermelon"};

    static Vector3 BasketPosition(int kind) { return {-30.0f, -20.0f, 10.0f * static_cast<float>(kind)}; }

    void SetUp() override {
        engine.AddScene("DropItTest", [this](Scene& s) { Build(s); });
    }

    // Loads the scene and runs its first frame, so every Start has run.
    void Load() {
        engine.LoadSceneNow("DropItTest");
        engine.Step();
        throwCount = std::make_unique<PublishCounter<OnThrowFruit>>();
        throwCount->Listen();
        finishCount = std::make_unique<PublishCounter<OnFinish>>();
        finishCount->Listen();
    }

    ObjectPool& pool() { return *scene().FindObjectOfType<ObjectPool>(); }
    Thrower& thrower() { return *scene().FindObjectOfType<Thrower>(); }
    Dragger& dragger() { return *scene().FindObjectOfType<Dragger>(); }
    LineRenderer& line() { return *Find("Dragger")->GetComponent<LineRenderer>(); }
    FruitSpawner& spawner() { return *scene().FindObjectOfType<FruitSpawner>(); }
    FruitScoreManager& scoreManager() { return *scene().FindObjectOfType<FruitScoreManager>(); }
    Camera& camera() { return *Camera::main(); }

    // A point on the board's face, in world space.
    static Vector3 OnBoard(float x, float y) { return {x, y, BoardFace}; }
    Vector3 ScreenOf(const Vector3& world) {
        const Vector3 p = camera().WorldToScreenPoint(world);
        return {p.x, p.y, 0.0f};
    }

    // Press on `from`, hold on `to` for a frame, release: one frame each.
    void Pull(const Vector3& fromScreen, const Vector3& toScreen) {
        engine.input().PointerDown(fromScreen.x, fromScreen.y);
        engine.Step();
        engine.input().PointerMove(toScreen.x, toScreen.y);
        engine.Step();
        engine.input().PointerUp();
        engine.Step();
    }
    void PullOnBoard(const Vector3& from, const Vector3& to) { Pull(ScreenOf(from), ScreenOf(to)); }

    // Plays the level flow up to the start of play (the caption takes 1.5 s).
    void StartLevel() {
        ASSERT_TRUE(RunUntil([&] { return started.count > 0; }, 3.0));
    }

    // Fruits on the post, not yet thrown.
    std::vector<FruitController*> WaitingFruits() {
        std::vector<FruitController*> out;
        for (FruitController* fruit : scene().FindObjectsOfType<FruitController>()) {
            if (Vector3::Distance(fruit->transform().position(), SpawnPosition) < 1e-4f) {
                out.push_back(fruit);
            }
        }
        return out;
    }

    // Takes a fruit of `kind` from its pool and lets it fall onto the basket at `basket`.
    GameObject& DropOnBasket(int kind, int basket) {
        GameObject& fruit = pool().GetObject(Kinds.at(static_cast<size_t>(kind)));
        fruit.transform().SetPosition(BasketPosition(basket) + Vector3{0.0f, 1.0f, 0.0f});
        fruit.GetComponent<FruitController>()->Fly(Vector3::zero());
        RunUntil([&] { return !fruit.activeInHierarchy(); }, 1.0);
        return fruit;
    }

    static PrefabRef BrokenPrefab(const std::string& kind) {
        return MakePrefab("Broken" + kind, [](GameObject& root) {
            root.AddComponent<DestroyOnEnable>().delay = 3.0f;
            GameObject& piece = root.scene().CreateGameObject("Piece", &root.transform());
            piece.AddComponent<Rigidbody>().SetMass(0.2f);
            piece.AddComponent<SphereCollider>().radius = 0.1f;
        });
    }

    static PrefabRef FruitPrefab(int kind) {
        const std::string name = Kinds.at(static_cast<size_t>(kind));
        PrefabRef broken = BrokenPrefab(name);
        return MakePrefab(name, [kind, broken](GameObject& root) {
            root.AddComponent<Rigidbody>();
            root.AddComponent<SphereCollider>().radius = FruitRadius;
            FruitController& fruit = root.AddComponent<FruitController>();
            fruit.FruitType = static_cast<FruitType>(kind);
            fruit.destroyablePrefab = broken;
        });
    }

    void Build(Scene& s) {
        LevelFlowOptions options;
        options.stageCircles = true;
        const LevelFlowHandles flow = AddLevelFlow(s, options);
        flow.mainCamera->transform().SetPosition(Vector3::zero());
        flow.mainCamera->transform().SetRotation(Quaternion::identity());

        GameObject& board = s.CreateGameObject("Board");
        board.transform().SetPosition({0.0f, 0.0f, BoardFace + 0.01f});
        board.AddComponent<BoxCollider>().size = {3.0f, 3.0f, 0.02f};

        GameObject& ground = s.CreateGameObject("Ground");
        ground.transform().SetPosition(GroundTop - Vector3{0.0f, 0.5f, 0.0f});
        ground.AddComponent<BoxCollider>().size = {200.0f, 1.0f, 200.0f};

        GameObject& spawn = s.CreateGameObject("SpawnPoint");
        spawn.transform().SetPosition(SpawnPosition);

        for (int kind = 0; kind < 3; ++kind) {
            GameObject& catcher = s.CreateGameObject(Kinds.at(static_cast<size_t>(kind)) + "Catcher");
            catcher.transform().SetPosition(BasketPosition(kind));
            catcher.AddComponent<BoxCollider>().size = {2.0f, 1.0f, 2.0f};
            auto controller = std::make_shared<AnimatorController>();
            controller->states = {{"Idle", 0.0f, false, nullptr, ""}, {"Catch", 0.3f, false, nullptr, ""}};
            controller->defaultState = "Idle";
            controller->transitions = {{"OnCatch", "Catch", ""}};
            catcher.AddComponent<Animator>(controller);
            catcher.AddComponent<FruitCatcher>().fruitToCatch = static_cast<FruitType>(kind);
        }

        ObjectPool& objectPool = s.CreateGameObject("ObjectPool").AddComponent<ObjectPool>();
        GameObject& fruits = s.CreateGameObject("Fruits");
        for (int kind = 0; kind < poolCount; ++kind) {
            objectPool.pools.push_back(
                Pool{&fruits.transform(), FruitPrefab(kind), Kinds.at(static_cast<size_t>(kind)), {}});
        }

        GameObject& dragger = s.CreateGameObject("Dragger");
        dragger.AddComponent<LineRenderer>().SetEnabled(false);
        dragger.AddComponent<Thrower>();
        dragger.AddComponent<Dragger>();

        GameObject& popup = Ui::CreateAnchored(s, "ScorePopup", flow.canvas->transform(), {0.0f, 0.0f},
                                               {0.0f, 0.0f}, {200.0f, 100.0f});
        auto popupController = std::make_shared<AnimatorController>();
        popupController->states = {{"Hidden", 0.0f, false, nullptr, ""}, {"Animate", 0.5f, false, nullptr, ""}};
        popupController->defaultState = "Hidden";
        popupController->transitions = {{"Animate", "Animate", ""}};
        popup.AddComponent<Animator>(popupController);
        popup.SetActive(false);

        FruitScoreManager& score = s.CreateGameObject("FruitScoreManager").AddComponent<FruitScoreManager>();
        SetUpStageCircles(score, flow);
        score.score = popup.GetComponent<RectTransform>();
        score.animator = popup.GetComponent<Animator>();

        s.CreateGameObject("FruitSpawner").AddComponent<FruitSpawner>().spawnPoint = spawn.transform();

        // Heard from the scene's start, before the bus is reset by the next one.
        struct StartListener : Component {
            explicit StartListener(PublishCounter<OnStartGame>& c) : counter(&c) {}
            void OnEnable() override { counter->Listen(); }
            PublishCounter<OnStartGame>* counter;
        };
        s.CreateGameObject("StartListener").AddComponent<StartListener>(started);
    }

    int poolCount = 3;
    PublishCounter<OnStartGame> started;
    std::unique_ptr<PublishCounter<OnThrowFruit>> throwCount;
    std::unique_ptr<PublishCounter<OnFinish>> finishCount;
};
