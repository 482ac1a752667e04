/*
 * Checks the watering can, its pooled drops and the bobbing hint by stepping the engine and
 * sampling the scene every frame. Published events start and stop the pouring. The drops the pool
 * makes become children of one object, so counting those children shows how many were made, and
 * counting the active ones how many are in use. The remaining tests write the push force directly,
 * steer the can with the pointer, or load a scene holding just the hint.
 */
#include "GrowItTestScene.h"

#include "core/events/Events.h"
#include "core/pool/ObjectPool.h"
#include "game/growit/GrowUIManager.h"
#include "game/growit/Pointer.h"
#include "game/growit/WaterCanManager.h"
#include "game/growit/WaterCanMove.h"
#include "game/growit/WaterDrop.h"

#include <cmath>

namespace {

using EventAggregation::EventAggregator;

class WateringTest : public GrowItTestScene {
protected:
    // The can over the origin with its pool of drops; `dropLifetime` 0 gives drops that stay.
    void LoadCan(float dropLifetime = 0.0f) {
        Load([dropLifetime](Scene& s) {
            s.CreateGameObject("GrowUIManager").AddComponent<GrowUIManager>();
            GameObject& drops = s.CreateGameObject("Water");
            PrefabRef drop = MakePrefab("Drop", [dropLifetime](GameObject& root) {
                root.AddComponent<SphereCollider>().radius = 0.025f;
                root.AddComponent<Rigidbody>().SetMass(0.02f);
                // Without this component nothing here puts a drop back, so every pour adds a child
                // and Made counts pours. With it, drops are reused and Made counts distinct
                // objects.
                if (dropLifetime > 0.0f) {
                    root.AddComponent<WaterDrop>().lifetime = dropLifetime;
                }
            });
            // The pool's parent is the Water object, which is what Made and Live count under.
            s.CreateGameObject("ObjectPool").AddComponent<ObjectPool>().pools.push_back(
                Pool{&drops.transform(), drop, "Water", {}});
            GameObject& can = s.CreateGameObject("WaterCan");
            can.transform().SetPosition({0.0f, 2.0f, 0.0f});
            GameObject& spout = s.CreateGameObject("SpawnPoint", &can.transform());
            // The can is at y = 2, so the spout is at 1.5 in the world.
            spout.transform().SetLocalPosition({0.0f, -0.5f, 0.0f});
            can.AddComponent<WaterCanManager>().spawnPoint = spout.transform();
            // The mask holds the ground layer alone. The crate below is left on its default layer,
            // so the can's ray should ignore it.
            can.AddComponent<WaterCanMove>().groundLayer = LayerMask::GetMask({"Ground"});
            // Something to point at that is not ground.
            GameObject& crate = s.CreateGameObject("Crate");
            crate.transform().SetPosition({3.0f, 0.5f, 0.0f});
            crate.AddComponent<BoxCollider>();
        });
        // Looked up after Load, once the objects exist. A test that calls Load itself leaves both
        // references unset.
        drops = scene().Find("Water");
        can = scene().FindObjectOfType<WaterCanManager>();
    }

    // Drops the pool has made so far; without a lifetime every placed drop is a new one.
    int Made() const { return drops->transform().childCount(); }
    int Live() const {
        int n = 0;
        for (const Transform* t : drops->transform().children()) {
            n += t->gameObject().activeInHierarchy() ? 1 : 0;
        }
        return n;
    }

    // Game time at which the drops so far were placed, sampled every frame for `seconds`.
    std::vector<double> Watch(double seconds) {
        std::vector<double> times;
        // Starting from the present count leaves out drops made before the watch.
        int seen = Made();
        RunUntil([&] {
            // Two drops made in the same frame give two entries with the same time, so none goes
            // uncounted.
            for (; seen < Made(); ++seen) {
                times.push_back(Now());
            }
            return false;
        }, seconds);
        return times;
    }

    Ref<GameObject> drops;
    Ref<WaterCanManager> can;
};

TEST_F(WateringTest, PoursTenDropsASecondFromTheStartAlsoAfterTheWinUntilThePlayerDies) {
    LoadCan();
    engine.RunFor(1.0);
    EXPECT_EQ(Made(), 0) << "nothing before the start";

    const double start = Now();
    EventAggregator::Publish<OnStartGame>();
    const std::vector<double> first = Watch(1.0);
    // The drops fall at 0.1, 0.2 and so on up to 1.0 s. The tenth lands on the very end of the
    // watch, which RunUntil still steps into.
    ASSERT_EQ(first.size(), 10u);
    EXPECT_NEAR(first.front() - start, 0.1, 1e-6) << "the first a tenth of a second after the start";
    for (size_t i = 1; i < first.size(); ++i) {
        EXPECT_NEAR(first[i] - first[i - 1], 0.1, 1e-6);
    }
    const Vector3 placed = drops->transform().GetChild(0).position();
    EXPECT_LT(placed.y, 1.5f) << "placed under the spout, then falling";
    EXPECT_NEAR(placed.x, 0.0f, 0.01f);

    EventAggregator::Publish<OnFinish>();
    EXPECT_EQ(Watch(1.0).size(), 10u) << "winning does not stop the can";

    EventAggregator::Publish<OnPlayerDie>();
    // One is allowed because a wait begun before the event may still run out.
    EXPECT_LE(Watch(1.0).size(), 1u) << "only a drop already on its way";
    EXPECT_FALSE(can->isGameRunning);
}

TEST_F(WateringTest, DropsThatLeaveAfterAWhileKeepTheGardenBounded) {
    LoadCan(0.5f);
    EventAggregator::Publish<OnStartGame>();
    int most = 0;
    RunUntil([&] {
        most = std::max(most, Live());
        return false;
    }, 20.0);
    // At 0.1 s apart, a life of 0.5 s overlaps five drops, plus one at the boundary between
    // leaving and arriving.
    EXPECT_LE(most, 6) << "half a second of drops at ten a second";
    // Twenty seconds pour about 200 drops, so a pool that failed to reuse them would far exceed
    // this.
    EXPECT_LE(Made(), 7) << "parked drops are handed out again";
}

TEST_F(WateringTest, PushForceMovesOneStepBySignAndStaysWithinFourToFourteen) {
    LoadCan();
    struct Case {
        float start;
        float write;
        int times;
        float expected;
    };
    // One step is 0.03 whatever the size of the write: -1 and -25 both take 14 to 13.97. A write
    // of 0 takes no step but still clamps, so 20 becomes 14 and 1 becomes 4.
    const Case cases[] = {
        {14.0f, 1.0f, 1, 14.0f},   {14.0f, -1.0f, 1, 13.97f}, {14.0f, -25.0f, 1, 13.97f},
        {10.0f, 0.5f, 1, 10.03f},  {10.0f, 0.0f, 1, 10.0f},   {20.0f, 0.0f, 1, 14.0f},
        {1.0f, 0.0f, 1, 4.0f},     {14.0f, -1.0f, 334, 4.0f}, {4.0f, -1.0f, 1, 4.0f},
    };
    for (const Case& c : cases) {
        // Set through the field, which does not clamp, so a case can start outside the range.
        can->pushForce = c.start;
        for (int i = 0; i < c.times; ++i) {
            can->SetPushForce(c.write);
        }
        EXPECT_FLOAT_EQ(can->PushForce(), c.expected) << c.start << " written " << c.write << " x" << c.times;
    }
    can->pushForce = 14.0f;
    // From 14 down to 4 is 10 units, or 333.3 steps: 333 steps reach about 4.01, and the next
    // would give 3.98 and is held at 4.
    for (int i = 0; i < 333; ++i) {
        can->SetPushForce(-1.0f);
    }
    EXPECT_GT(can->PushForce(), 4.0f) << "the floor takes the 334th step";
}

TEST_F(WateringTest, TheCanFollowsAHeldPointerOverTheGroundOnly) {
    LoadCan();
    Transform& canAt = can->transform();
    // OnStartGame is not published in this test, so following the pointer must work without the
    // can pouring.
    const Vector3 ground = ScreenOf({-2.0f, 0.0f, 1.5f});
    engine.input().PointerMove(ground.x, ground.y);
    engine.Step();
    EXPECT_NEAR(canAt.position().x, 0.0f, 1e-5f) << "not while the pointer is up";

    engine.input().PointerDown(ground.x, ground.y);
    engine.Step();
    EXPECT_NEAR(canAt.position().x, -2.0f, 0.01f);
    EXPECT_NEAR(canAt.position().y, 2.0f, 1e-5f);
    EXPECT_NEAR(canAt.position().z, 1.5f, 0.01f);

    // Over the crate the ray passes on to the ground beneath it.
    const Vector3 crate = ScreenOf({3.0f, 1.0f, 0.0f});
    engine.input().PointerMove(crate.x, crate.y);
    engine.Step();
    // The camera is at height 12 and the aimed point at height 1, so the ray meets the ground at 3
    // * 12 / 11, about 3.27. Stopping at the crate would give 3.0, well outside the tolerance.
    EXPECT_NEAR(canAt.position().x, 3.0f * (CameraHeight / (CameraHeight - 1.0f)), 0.05f);

    // Past the edge of the ground slab there is nothing to stand on: the can stays.
    const Vector3 beyond = ScreenOf({0.0f, 0.0f, GroundHalfSize + 1.0f});
    const Vector3 before = canAt.position();
    engine.input().PointerMove(beyond.x, beyond.y);
    engine.Step();
    EXPECT_EQ(canAt.position(), before);
    engine.input().PointerUp();
    engine.Step();
}

TEST_F(WateringTest, TheHintBobsHalfAUnitDownAndBackEveryOneAndAHalfSeconds) {
    Load([](Scene& s) {
        GameObject& hint = s.CreateGameObject("Hint");
        hint.transform().SetPosition({1.0f, 3.0f, -2.0f});
        hint.AddComponent<Pointer>();
    });
    const Transform& hint = scene().Find("Hint")->transform();
    const double start = Now() - engine.fixedFrameTime;  // made in the loading frame
    struct Sample {
        double at;
        float y;
    };
    // One bob lasts 1.5 s: lowest at 0.75, back up at 1.5, lowest again at 2.25. The times must
    // rise, since RunUntil can only move the game forward.
    for (const Sample sample : {Sample{0.375, 2.75f}, Sample{0.75, 2.5f}, Sample{1.125, 2.75f}, Sample{1.5, 3.0f},
                                Sample{2.25, 2.5f}, Sample{3.0, 3.0f}}) {
        // The small allowance absorbs rounding in the summed frame times, which could otherwise
        // push a sample one frame late.
        RunUntil([&] { return Now() >= start + sample.at - 1e-9; }, 5.0);
        EXPECT_NEAR(hint.position().y, sample.y, 0.02f) << "at " << sample.at << " s";
        EXPECT_FLOAT_EQ(hint.position().x, 1.0f);
        EXPECT_FLOAT_EQ(hint.position().z, -2.0f);
    }
}

}  // namespace
