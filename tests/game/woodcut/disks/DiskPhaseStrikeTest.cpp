#include "DiskPhaseScene.h"

#include "game/woodcut/FailTriggerGate.h"
#include "game/woodcut/GameConstants.h"

#include <cmath>
#include <string>
#include <vector>

namespace {
using EventAggregation::EventAggregator;
using EventAggregation::IEventBase;

// What the tree does for the disk phase: the fail triggers go beside each newly live cut.
class FailTriggerPlacer : public Component {
public:
    void OnEnable() override {
        EventAggregator::Subscribe<OnNextChopTriggerActivated>(this, [this](IEventBase* e) {
            const Vector3 p = static_cast<OnNextChopTriggerActivated*>(e)->collider->transform().position();
            left->transform().SetPosition(p - Vector3::right() * offset);
            right->transform().SetPosition(p + Vector3::right() * offset);
        });
    }
    Ref<GameObject> left;
    Ref<GameObject> right;
    float offset = 0.0f;
};

// The disk phase played the way a player plays it: a tap when the axe is about to pass over the
// live cut. The swing alone has to carry the blade into the trigger.
class DiskPhaseStrikeTest : public DiskPhaseScene {
protected:
    DiskPhaseStrikeTest() {
        extra = [this](Scene& s) {
            FailTriggerPlacer& placer = s.CreateGameObject("FailTriggerPlacer").AddComponent<FailTriggerPlacer>();
            placer.left = phase.leftFailTrigger;
            placer.right = phase.rightFailTrigger;
            placer.offset = phase.failTriggerOffset;
        };
    }

    void StartTapping() {
        engine.AddFrameStartHook([this] {
            InputState& input = engine.input();
            if (pressed) {
                input.PointerUp();
                pressed = false;
                return;
            }
            const float x = phase.axe->transform().position().x;
            const float predicted = x + (x - lastX);
            lastX = x;
            if (!tapping || !bar->IsRolling() || events->activated.empty()) {
                return;
            }
            const Ref<Collider>& live = events->activated.back();
            if (!live || !live->gameObject().activeInHierarchy()) {
                return;
            }
            if (std::fabs(predicted - live->transform().position().x) < 0.06f) {
                input.PointerDown(540.0f, 900.0f);
                pressed = true;
                ++taps;
            }
        });
    }

    bool tapping = true;
    bool pressed = false;
    float lastX = 0.0f;
    int taps = 0;
};
}  // namespace

TEST_F(DiskPhaseStrikeTest, StrikesOverTheLiveCutCutEveryDiskThrough) {
    Load();
    const Collider* sweeperVolume = phase.sweeper->GetComponent<Collider>();
    EXPECT_FALSE(sweeperVolume->enabled()) << "the sweeper starts closed";
    EventAggregator::Publish<OnTreeIsChopped>();
    EXPECT_TRUE(sweeperVolume->enabled()) << "the first live cut opens it";
    ASSERT_EQ(events->activated.size(), 1u) << "the live trigger tells the guide line when the tree falls";
    EXPECT_EQ(phase.dotLine->transform().position(), phase.chopTriggers[1]->transform().position());

    StartTapping();
    ASSERT_TRUE(RunUntil([&] { return events->finished == 4; }, 150.0)) << events->finished << " disks after "
                                                                          << taps << " taps";
    EXPECT_EQ(events->chopped, 16);
    EXPECT_EQ(log.Count("<color=red> WOODDISK CHOP FINISHED</color>"), 4);
    EXPECT_TRUE(log.Contains("deactivated choptrigger - ChopTrigger_0_1 in disk -WoodDisk_0"));
    EXPECT_TRUE(log.Contains("deactivated choptrigger - ChopTrigger_3_3 in disk -WoodDisk_3") ||
                log.Contains("deactivated choptrigger - ChopTrigger_3_0 in disk -WoodDisk_3") ||
                log.Contains("deactivated choptrigger - ChopTrigger_3_1 in disk -WoodDisk_3") ||
                log.Contains("deactivated choptrigger - ChopTrigger_3_2 in disk -WoodDisk_3"));
    // No cut is followed by a touch of a fail trigger while the blade leaves it, nor by the
    // sweep of a finished disk.
    std::vector<double> cuts;
    for (const LogEntry& entry : log.Entries()) {
        if (entry.message.rfind("deactivated choptrigger", 0) == 0) {
            cuts.push_back(entry.time);
        }
        if (entry.message.find("FailTrigger") != std::string::npos) {
            ADD_FAILURE() << entry.message << " at " << entry.time << " s, last cut at "
                          << (cuts.empty() ? -1.0 : cuts.back()) << " s";
        }
    }
    EXPECT_TRUE(RunUntil([&] { return phase.failTriggerGate->IsOpen(); }, 4.0))
        << "once the last sweep is over the blade is back up: a miss would fail again";
    // Three rests without a tap: three drops of 0.04 below the start.
    EXPECT_NEAR(phase.playerAxe->TargetPosition().y, 0.5f + 0.5f + 0.6f - 0.12f, 1e-4f);
    // Every cut's dots were hidden when its disk was done.
    for (const Ref<GameObject>& dot : phase.dotLineComponent->dots) {
        EXPECT_FALSE(dot->activeSelf());
    }
}

TEST_F(DiskPhaseStrikeTest, AStrikeBesideTheCutMeetsAFailTrigger) {
    Load();
    EventAggregator::Publish<OnTreeIsChopped>();
    const float cutX = phase.chopTriggers[1]->transform().position().x;
    // Wait for the axe to come by a fail trigger's distance from the cut, then strike.
    ASSERT_TRUE(RunUntil([&] { return std::fabs(phase.axe->transform().position().x - (cutX + 0.45f)) < 0.05f; }, 5.0));
    Tap();
    ASSERT_TRUE(RunUntil([&] { return phase.playerAxe->CurrentState() == AnimatorHash("Fail"); }, 1.0));
    EXPECT_TRUE(log.Contains("collided with RightFailTrigger"));
    EXPECT_FALSE(phase.chopTriggers[1]->IsChopped());
}

TEST_F(DiskPhaseStrikeTest, AMissAfterACutStillFails) {
    Load();
    EventAggregator::Publish<OnTreeIsChopped>();
    StartTapping();
    ASSERT_TRUE(RunUntil([&] { return events->chopped == 1; }, 20.0));
    tapping = false;
    EXPECT_FALSE(phase.failTriggerGate->IsOpen()) << "the cut shut the fail triggers";
    // The next cut of the disk comes up, the blade rises out of the old one and the axe follows
    // the bar again.
    ASSERT_TRUE(RunUntil([&] { return events->activated.size() == 2 && bar->IsRolling(); }, 3.0));
    EXPECT_TRUE(phase.failTriggerGate->IsOpen());
    EXPECT_FALSE(log.Contains("collided with LeftFailTrigger") || log.Contains("collided with RightFailTrigger"));

    const float cutX = events->activated.back()->transform().position().x;
    const float side = cutX < 0.0f ? 0.45f : -0.45f;  // toward the middle, where the axe reaches
    ASSERT_TRUE(RunUntil([&] { return std::fabs(phase.axe->transform().position().x - (cutX + side)) < 0.05f; }, 10.0));
    Tap();
    ASSERT_TRUE(RunUntil([&] { return phase.playerAxe->CurrentState() == AnimatorHash("Fail"); }, 1.0));
    EXPECT_TRUE(log.Contains(side > 0.0f ? "collided with RightFailTrigger" : "collided with LeftFailTrigger"));
    EXPECT_EQ(events->chopped, 1);
}
