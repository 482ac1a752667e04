/*
 * Loads the GrowIt garden and checks what it holds, whether a bot can win it with twenty seeds,
 * and how a single drag behaves. The drag tests share a fixture that picks one vegetable, carries
 * it by pointer in pixel steps and records how far it strays from the pointer and what was judged
 * before the release. Absorbing, kicking out and finishing are recognised by their log messages,
 * so the counts depend on those exact texts and on clearing the log before counting starts.
 */
#include "bots/GrowItBot.h"
#include "core/pool/ObjectPool.h"
#include "engine/camera/Camera.h"
#include "engine/host/LevelReport.h"
#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/shape/MeshShape.h"
#include "game/growit/AllVegetables.h"
#include "game/growit/DragController.h"
#include "game/growit/GrowProgressBar.h"
#include "game/growit/RidgeController.h"
#include "game/growit/VegetableController.h"
#include "game/growit/VegetableDetector.h"
#include "game/growit/WaterCanManager.h"
#include "scenes/BuildOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <string>

namespace {

class GrowItSceneTest : public ::testing::Test {
protected:
    GrowItSceneTest() {
        LogSinks::SetStderr(false);
        RegisterGameScenes(engine);
    }

    Scene& scene() { return engine.scene(); }

    ScopedPlayerPrefs prefs;
    LogCapture log;
    Engine engine;
};

TEST_F(GrowItSceneTest, TheGardenHasItsRidgesBasketsWallsCanAndTemplates) {
    ASSERT_EQ(engine.BuildIndexOf("GrowIt"), 3);
    Random::InitState(1);
    ASSERT_TRUE(engine.LoadSceneNow("GrowIt"));
    engine.Step();

    const AllVegetables* garden = scene().FindObjectOfType<AllVegetables>();
    ASSERT_NE(garden, nullptr);
    const auto ridges = garden->GetComponentsInChildren<RidgeController>();
    EXPECT_GE(ridges.size(), 6u);
    EXPECT_EQ(scene().FindObjectsOfType<VegetableController>().size(), ridges.size()) << "one per ridge";
    EXPECT_FLOAT_EQ(scene().FindObjectOfType<GrowProgressBar>()->MaxValue(), static_cast<float>(ridges.size()));

    // One basket per kind, each with a pulsing parent and the colour of its vegetables.
    const auto templates = Resources::LoadAll(RidgeController::VegetablesFolder);
    ASSERT_EQ(templates.size(), 4u);
    // Used twice: the baskets fill it with the kinds they take, then each template strikes out its
    // own kind. With four kinds and four templates, it ends empty only if they pair up one to one.
    std::set<VegetableType> kinds;
    for (const VegetableDetector* detector : scene().FindObjectsOfType<VegetableDetector>()) {
        kinds.insert(detector->vegetableToAbsorb);
        EXPECT_TRUE(detector->parent);
        EXPECT_NE(detector->GetComponent<MeshShape>(), nullptr);
    }
    EXPECT_EQ(kinds.size(), 4u);
    for (const PrefabRef& vegetable : templates) {
        SCOPED_TRACE(vegetable->name);
        // Each template is examined through a live copy, which is destroyed again at the end of
        // its round.
        GameObject& copy = scene().Instantiate(*vegetable, {0.0f, 1.0f, -14.0f}, Quaternion::identity());
        const VegetableController* controller = copy.GetComponent<VegetableController>();
        ASSERT_NE(controller, nullptr);
        EXPECT_NE(copy.GetComponent<DragController>(), nullptr);
        EXPECT_NE(copy.GetComponent<Rigidbody>(), nullptr);
        EXPECT_NE(copy.GetComponent<Collider>(), nullptr);
        kinds.erase(controller->vegetableType);
        const MeshShape* look = copy.GetComponent<MeshShape>();
        ASSERT_NE(look, nullptr);
        // Stays false when no basket takes this kind, so a missing basket fails the check just as
        // a wrong colour does.
        bool matched = false;
        for (const VegetableDetector* detector : scene().FindObjectsOfType<VegetableDetector>()) {
            if (detector->vegetableToAbsorb == controller->vegetableType) {
                matched = detector->GetComponent<MeshShape>()->color == look->color;
            }
        }
        EXPECT_TRUE(matched) << "the basket wears the vegetable's colour";
        scene().Destroy(copy);
    }
    EXPECT_TRUE(kinds.empty()) << "one template per kind";

    int walls = 0;
    for (const Collider* c : scene().FindObjectsOfType<Collider>()) {
        walls += c->gameObject().name == VegetableController::WallName ? 1 : 0;
    }
    EXPECT_GE(walls, 4);
    const WaterCanManager* can = scene().FindObjectOfType<WaterCanManager>();
    ASSERT_NE(can, nullptr);
    EXPECT_TRUE(can->spawnPoint);
    const ObjectPool* pool = scene().FindObjectOfType<ObjectPool>();
    ASSERT_NE(pool, nullptr);
    ASSERT_EQ(pool->pools.size(), 1u);
    EXPECT_EQ(pool->pools.front().poolTag, "Water");
}

TEST_F(GrowItSceneTest, TheBotWinsByDraggingEveryVegetableIntoItsBasket) {
    // Twenty gardens in a row in one run; now and then an advertisement comes up between them.
    for (int seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        log.Clear();
        Random::InitState(static_cast<std::uint64_t>(seed));
        std::unique_ptr<Bot> bot = MakeGrowItBot();
        std::string ended;
        const int listener =
            LevelReport::AddListener([&](const std::string& name, bool won) { ended = name + (won ? " won" : " lost"); });
        const int hook = engine.AddFrameStartHook([&] { bot->Think(engine, engine.input()); });
        ASSERT_TRUE(engine.LoadSceneNow("GrowIt"));
        // Counted before play begins, as the number of vegetables to absorb. Presses may exceed
        // it, since a vegetable can need more than one grab.
        const int ridges = static_cast<int>(scene().FindObjectsOfType<RidgeController>().size());
        // One engine serves all twenty rounds, so the two-minute limit is measured from this
        // round's load and not from zero.
        const double start = engine.time().time;
        while (ended.empty() && engine.time().time - start < 120.0) {
            engine.Step();
        }
        // Let the bot tap "Next", which loads the next game by build index.
        const double afterWin = engine.time().time;
        while (scene().name() == "GrowIt" && engine.time().time - afterWin < 5.0) {
            engine.Step();
        }
        // The hook and the listener refer to this round's bot and `ended`, so they must be gone
        // before the next round makes new ones.
        engine.RemoveFrameStartHook(hook);
        LevelReport::RemoveListener(listener);
        // A press the bot still holds must not carry over into the next garden.
        engine.input().Clear();

        EXPECT_EQ(ended, "GrowIt won");
        EXPECT_EQ(log.Count("<color=red>Absorb!</color>"), ridges);
        EXPECT_GE(log.Count("<color=red>MouseDown</color>"), ridges);
        EXPECT_EQ(log.Count("Finish was triggered in GrowProgressBar with CurrentProgress() == 1"), 1);
        EXPECT_EQ(scene().name(), engine.SceneNameAt(0)) << "the next button goes round to the first game";
        EXPECT_TRUE(log.Messages(LogLevel::Error).empty()) << log.Messages(LogLevel::Error).front();
    }
}

}  // namespace

namespace {

// A player's drag in the real garden: the front-row vegetable carried by the pointer to a basket
// and let go over it.
class GrowItDragTest : public GrowItSceneTest {
protected:
    // Tests also call this midway to get a fresh garden. They must set `vegetable` to null first,
    // or the search below would start from a pointer into the garden just replaced.
    void SetUp() override {
        PlayerPrefs::SetInt("AdConsent", 2);  // answered at an earlier start
        Random::InitState(3);
        ASSERT_TRUE(engine.LoadSceneNow("GrowIt"));
        engine.RunFor(2.0);  // the caption; the vegetables settle on their ridges
        camera = Camera::main();
        ASSERT_NE(camera, nullptr);
        for (VegetableController* v : scene().FindObjectsOfType<VegetableController>()) {
            // Keeps the vegetable with the smallest z, which is the front row.
            if (vegetable == nullptr || v->transform().position().z < vegetable->transform().position().z) {
                vegetable = v;
            }
        }
        ASSERT_NE(vegetable, nullptr);
    }

    // Compares two truth values: with true it returns the first basket that takes the vegetable's
    // kind, with false the first that takes another. Null if there is none.
    VegetableDetector* Basket(bool sameKind) {
        for (VegetableDetector* d : scene().FindObjectsOfType<VegetableDetector>()) {
            if ((d->vegetableToAbsorb == vegetable->vegetableType) == sameKind) {
                return d;
            }
        }
        return nullptr;
    }

    Vector2 ScreenOf(const Vector3& world) const {
        const Vector3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }

    // Presses on the vegetable, carries it in steps of `step` pixels to the screen point of
    // `target` at the carrying height, holds a few frames, lets go. Returns the furthest the
    // vegetable was from under the pointer on screen, in pixels.
    float CarryTo(const Vector3& target, float step = 30.0f) {
        Vector2 finger = ScreenOf(vegetable->transform().position());
        engine.input().PointerDown(finger.x, finger.y);
        engine.Step();
        // Projected at the carrying height instead of the target's own y, since the same x and z
        // at another height fall on a different pixel.
        const Vector2 goal = ScreenOf({target.x, 0.5f, target.z});
        float furthest = 0.0f;
        for (int frame = 0; frame < 200; ++frame) {
            const Vector2 left = goal - finger;
            // With 100 pixels to go and a step of 30, the finger moves 30 three times and then
            // takes the last 10 by landing exactly on the goal. That makes the equality test below
            // reliable and avoids dividing by a zero length.
            finger = left.Magnitude() <= step ? goal : finger + left * (step / left.Magnitude());
            engine.input().PointerMove(finger.x, finger.y);
            engine.Step();
            if (!vegetable->gameObject().activeInHierarchy()) {
                break;
            }
            furthest = std::max(furthest, Vector2::Distance(ScreenOf(vegetable->transform().position()), finger));
            // At least seven frames are run, even when the goal is within a single step.
            if (finger == goal && frame > 5) {
                break;
            }
        }
        // Read before the release, so a verdict given during the carry can be told from one given
        // after it. The counts run from the last time the log was cleared.
        duringDrag = {log.Count("<color=red>ThrowOut</color>"), log.Count("<color=red>Absorb!</color>")};
        engine.input().PointerUp();
        engine.Step();
        return furthest;
    }

    Camera* camera = nullptr;
    VegetableController* vegetable = nullptr;
    std::pair<int, int> duringDrag;  // kicks and swallows before the release
};

TEST_F(GrowItDragTest, LetGoOverABasketIsJudgedThereAndAWrongOneKicksItOut) {
    for (const bool sameKind : {false, true}) {
        SCOPED_TRACE(sameKind ? "its own basket" : "a basket of another kind");
        if (sameKind) {
            vegetable = nullptr;
            SetUp();  // a fresh garden
        }
        VegetableDetector* basket = Basket(sameKind);
        ASSERT_NE(basket, nullptr);
        // Cleared after the new garden is up, so messages from the earlier round are not counted.
        log.Clear();
        CarryTo(basket->transform().position());
        EXPECT_EQ(duringDrag, std::make_pair(0, 0)) << "nothing is judged while the finger holds it";
        engine.RunFor(1.5);
        if (sameKind) {
            EXPECT_EQ(log.Count("<color=red>Absorb!</color>"), 1);
            EXPECT_FALSE(vegetable->gameObject().activeInHierarchy());
        } else {
            EXPECT_EQ(log.Count("<color=red>ThrowOut</color>"), 1);
            const Vector3 at = vegetable->transform().position();
            const Vector3 pad = basket->transform().position();
            // The pad is treated as a square, so being 0.9 off along one axis is enough: 1.0 and
            // 0.2 passes, while 0.8 and 0.8 fails although it is 1.13 from the centre.
            EXPECT_TRUE(std::fabs(at.x - pad.x) > 0.9f || std::fabs(at.z - pad.z) > 0.9f)
                << "kicked off the pad, now at " << at.x << ", " << at.z;
            EXPECT_TRUE(vegetable->gameObject().activeInHierarchy());
        }
    }
}

TEST_F(GrowItDragTest, TheCarriedVegetableStaysUnderTheFinger) {
    // From the front row to the far corner of the garden, slowly and in quick strokes.
    for (const float step : {12.0f, 45.0f}) {
        SCOPED_TRACE("step " + std::to_string(step));
        vegetable = nullptr;
        SetUp();  // a fresh garden, the vegetable on its ridge
        // Only x and z of this target count; CarryTo puts in its own height.
        const float furthest = CarryTo({-4.0f, 0.5f, -1.0f}, step);
        EXPECT_LT(furthest, 4.0f) << "pixels between the finger and the vegetable";
        RecordProperty("furthest_px_step_" + std::to_string(static_cast<int>(step)), std::to_string(furthest));
    }
}

}  // namespace
