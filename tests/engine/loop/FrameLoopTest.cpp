/*
 * Drives the engine frame by frame and checks how game time, fixed steps and coroutines line up.
 * The engine tests register a scene builder, load the scene and step frames, then compare what a
 * small probe component or Time recorded with exact numbers. Frames stepped without arguments last
 * 1/60 s and fixed steps 0.02 s, and the expected counts rest on both. The last test steps no
 * frames and checks the seeded random numbers.
 */
#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "TableCase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
class StepCounter : public Component {
public:
    int fixed = 0;
    std::vector<float> fixedDeltas;
    void FixedUpdate() override {
        ++fixed;
        fixedDeltas.push_back(Time::deltaTime());
    }
};

struct Timeline {
    std::vector<std::string> events;
};

class Waiter : public Component {
public:
    // Borrowed from the test, which sets it while the scene is built; Start and Update use it
    // unchecked from the first frame on.
    Timeline* out = nullptr;
    std::string kind;
    // Logs the frame in which the routine starts and the one in which it goes on after the wait
    // that `kind` selects. A kind with no branch would not wait at all and would log both in the
    // same frame.
    Routine Run() {
        out->events.push_back("start@" + std::to_string(Time::frameCount()));
        if (kind == "frame") {
            co_await NextFrame{};
        } else if (kind == "zero") {
            co_await WaitForSeconds{0.0f};
        } else if (kind == "seconds") {
            co_await WaitForSeconds{0.5f};
        } else if (kind == "real") {
            co_await WaitForSecondsRealtime{0.5f};
        } else if (kind == "fixed") {
            co_await WaitForFixedUpdate{};
            // Shows that a routine resumed by the fixed step reads the step's delta, not the
            // frame's; to_string's six decimals make it "0.020000".
            out->events.push_back("dt=" + std::to_string(Time::deltaTime()));
        } else if (kind == "eof") {
            co_await WaitForEndOfFrame{};
        }
        out->events.push_back("resumed@" + std::to_string(Time::frameCount()));
    }
    void Start() override { StartRoutine(Run()); }
    void Update() override { out->events.push_back("update@" + std::to_string(Time::frameCount())); }
};

class FrameLoopTest : public ::testing::Test {
protected:
    void SetUp() override { LogSinks::SetStderr(false); }
    Engine engine;
};
}  // namespace

TEST_F(FrameLoopTest, SixtyHertzFramesRunFivePhysicsStepsEverySixFrames) {
    engine.AddScene("T", [](Scene& s) { s.CreateGameObject("c").AddComponent<StepCounter>(); });
    engine.LoadSceneNow("T");
    auto* c = engine.scene().FindObjectOfType<StepCounter>();
    engine.Step();  // Start runs on the first frame; steps begin counting from there
    const int before = c->fixed;
    engine.StepFrames(600);
    // 600 frames at 1/60 s are 10 s, and 10 / 0.02 = 500 steps.
    EXPECT_EQ(c->fixed - before, 500);
    for (const float dt : c->fixedDeltas) {
        EXPECT_FLOAT_EQ(dt, 0.02f);
    }
}

TEST_F(FrameLoopTest, AStallIsClampedToAQuarterSecondOfGameTime) {
    engine.AddScene("T", [](Scene& s) { s.CreateGameObject("c").AddComponent<StepCounter>(); });
    engine.LoadSceneNow("T");
    engine.Frame(5.0, 5.0);
    // Game time takes only 0.25 s of the five, while real time takes them whole.
    EXPECT_NEAR(Time::timeAsDouble(), 0.25, 1e-9);
    EXPECT_NEAR(Time::realtimeAsDouble(), 5.0, 1e-9);
}

namespace {
// 0.1f is a hair above a tenth (0.10000000149); the scheduler's slack must still let such a wait
// end on the sixth frame at 60 frames a second, or a tenth-second rhythm runs slow.
class TenthTicker : public Component {
public:
    int ticks = 0;
    Routine Tick() {
        while (true) {
            co_await WaitForSeconds{0.1f};
            ++ticks;
        }
    }
    void Start() override { StartRoutine(Tick()); }
};
}  // namespace

TEST_F(FrameLoopTest, ATenthOfASecondWaitTicksAHundredTimesInTenSeconds) {
    engine.AddScene("T", [](Scene& s) { s.CreateGameObject("t").AddComponent<TenthTicker>(); });
    engine.LoadSceneNow("T");
    engine.Step();  // the routine starts on the first frame
    auto* ticker = engine.scene().FindObjectOfType<TenthTicker>();
    engine.StepFrames(600);
    // 600 frames / 6 per wait = 100; waits that slipped to a seventh frame would give only 85.
    EXPECT_EQ(ticker->ticks, 100);
}

// The first initialiser of each case fills the base's `what`, which both selects the branch in
// Waiter::Run and labels a failure.
struct WaitCase : TableCase {
    std::vector<std::string> expected;
};

class RoutineWaits : public FrameLoopTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaits, ResumeWhenTheyShould) {
    Timeline t;
    const WaitCase& wc = GetParam();
    engine.AddScene("T", [&](Scene& s) {
        auto& w = s.CreateGameObject("w").AddComponent<Waiter>();
        w.out = &t;
        w.kind = wc.what;
    });
    engine.LoadSceneNow("T");
    // Must run past frame 31, where the half-second waits end.
    engine.StepFrames(33);
    std::vector<std::string> got;
    for (const auto& e : t.events) {
        // rfind with position 0 tests for a prefix. Later updates are dropped, since one comes
        // every frame and they would bury the routine's lines.
        if (e.rfind("update@", 0) != 0 || e == "update@1") {
            got.push_back(e);
        }
    }
    // Keep only the routine's own lines plus the first update, to show the order inside frame 1.
    std::vector<std::string> routineOnly;
    for (const auto& e : got) {
        routineOnly.push_back(e);
    }
    EXPECT_EQ(routineOnly, wc.expected) << wc.what;
}

// A wait of zero seconds still gives up the frame, so it ends like NextFrame in frame 2. Only the
// end-of-frame wait resumes within frame 1, and it does so after Update.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RoutineWaits,
    ::testing::Values(WaitCase{"frame", {"start@1", "update@1", "resumed@2"}},
                      WaitCase{"zero", {"start@1", "update@1", "resumed@2"}},
                      // 0.5 s after frame 1 (t = 1/60) is reached at frame 31
                      WaitCase{"seconds", {"start@1", "update@1", "resumed@31"}},
                      WaitCase{"real", {"start@1", "update@1", "resumed@31"}},
                      WaitCase{"fixed", {"start@1", "update@1", "dt=0.020000", "resumed@2"}},
                      WaitCase{"eof", {"start@1", "update@1", "resumed@1"}}),
    CaseNames());

namespace {
class Blinker : public Component {
public:
    int ticks = 0;
    Routine Tick() {
        while (true) {
            ++ticks;
            co_await NextFrame{};
        }
    }
    // Started here rather than in Start so that switching the object on again begins a new
    // routine.
    void OnEnable() override { StartRoutine(Tick()); }
};
}  // namespace

TEST_F(FrameLoopTest, DeactivationStopsRoutinesAndReactivationStartsAgain) {
    engine.AddScene("T", [](Scene& s) { s.CreateGameObject("b").AddComponent<Blinker>(); });
    engine.LoadSceneNow("T");
    auto* b = engine.scene().FindObjectOfType<Blinker>();
    engine.StepFrames(5);
    // One tick comes at once when the routine starts during loading, then one in each of the 5
    // frames.
    EXPECT_EQ(b->ticks, 6);
    b->gameObject().SetActive(false);
    engine.StepFrames(5);
    EXPECT_EQ(b->ticks, 6);
    EXPECT_EQ(engine.routines().RunningCount(), 0);
    b->gameObject().SetActive(true);
    engine.StepFrames(2);
    // The new routine ticks once on activation and once in each of 2 frames: 6 + 1 + 2 = 9.
    EXPECT_EQ(b->ticks, 9);
}

TEST_F(FrameLoopTest, SameSeedGivesTheSameNumbers) {
    auto draw = [] {
        std::vector<float> v;
        for (int i = 0; i < 50; ++i) {
            v.push_back(static_cast<float>(Random::Range(0, 10)));
            v.push_back(Random::Range(-1.0f, 1.0f));
        }
        return v;
    };
    Random::InitState(42);
    const auto a = draw();
    Random::InitState(42);
    const auto b = draw();
    Random::InitState(43);
    const auto c = draw();
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // Even places hold the whole numbers, whose upper bound is excluded, and odd places the
    // floats, whose upper bound is allowed.
    for (size_t i = 0; i < a.size(); i += 2) {
        EXPECT_GE(a[i], 0.0f);
        EXPECT_LT(a[i], 10.0f);
        EXPECT_GE(a[i + 1], -1.0f);
        EXPECT_LE(a[i + 1], 1.0f);
    }
    // An empty integer range gives back its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
}
