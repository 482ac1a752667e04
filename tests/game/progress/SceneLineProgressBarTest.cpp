/*
 * Tests bars that are driven through static channels shared by all bars of a type:
 * InitializeProgress sets range and direction, UpdateProgress moves the bar, and
 * OnProgressFinished reports that the end was reached. Init and Update send to WoolBar's channels,
 * and a FinishListener counts the reports. A bar joins the channels when activated and leaves when
 * deactivated, and several tests depend on that to choose which bars react. A range has to be sent
 * before updates mean anything, since a start at or above the maximum makes the bar count down.
 */
#include "game/progress/SceneLineProgressBar.h"

#include "game/progress/ProgressTestScene.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {
using namespace ProgressTesting;
// Passing itself as the template argument gives the class its own channels and its own name in the
// log. The second type is there to show that the two sets stay apart.
class WoolBar : public SceneLineProgressBar<WoolBar> {};
class GardenBar : public SceneLineProgressBar<GardenBar> {};

// Sends the bar its range before its own first frame, as the games do.
class WoolGame : public Component {
public:
    InitialData<WoolBar> initial{0.0f, 3.0f, 3.0f};
    // A bar that is not subscribed at this moment misses the range, so it must already be active
    // when Start runs.
    void Start() override { WoolBar::InitializeProgress.Invoke(initial); }
};

void Init(float minValue, float maxValue, float currentValue) {
    WoolBar::InitializeProgress.Invoke(InitialData<WoolBar>{minValue, maxValue, currentValue});
}
void Update(float currentValue) { WoolBar::UpdateProgress.Invoke(UpdateData<WoolBar>{currentValue}); }

using ProgressLineBarTest = ProgressSceneTest;
}  // namespace

TEST_F(ProgressLineBarTest, FullStartCountsDownAndFinishesOnceAtTheBottom) {
    Load([](Scene& s) {
        AddLineBar<WoolBar>(s, "Wool");
        s.CreateGameObject("Game").AddComponent<WoolGame>();
        s.CreateGameObject("Machine").AddComponent<FinishListener<WoolBar>>();
    });
    auto& bar = Get<WoolBar>("Wool");
    auto& machine = Get<FinishListener<WoolBar>>("Machine");
    EXPECT_TRUE(bar.Decrease());
    EXPECT_FALSE(bar.Finished());
    EXPECT_EQ(log.Messages(LogLevel::Info),
              std::vector<std::string>{"Initialized WoolBar with Values (click for full details)"
                                       "\n MinValue = 0, MaxValue = 3, CurrentValue = 3."
                                       "\n Is this progress decreasing?=True."
                                       "\n Is this progress visual reverted?= False"});
    EXPECT_FLOAT_EQ(Get<Image>("Wool").fillAmount(), 1.0f);

    Update(1.0f);
    EXPECT_EQ(machine.heard, 0);
    Update(0.0f);
    // Already finished at 0; going on to -1 must not report a second time.
    Update(-1.0f);
    EXPECT_EQ(machine.heard, 1);
    EXPECT_FALSE(machine.barWasFinished) << "handlers run before the bar is marked finished";
    EXPECT_TRUE(bar.Finished());
    EXPECT_EQ(log.Count("Finish was triggered in WoolBar with CurrentProgress() == 0"), 1);
    EXPECT_FLOAT_EQ(bar.CurrentValue(), -1.0f) << "updates after the finish still move the bar";
}

TEST_F(ProgressLineBarTest, FinishTestByDirectionAndValue) {
    struct Case {
        float min, max, start, update;
        bool finishes;
        const char* message;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Progress is limited to 0..1, so 4 on a range of 0..3 is reported as 1. A start of 5 lies
    // above the maximum and counts as full, so that bar runs down and ends at 0. 2.9 / 3 is about
    // 0.97, still short of the end. Comparisons with NaN are false, which keeps a NaN update from
    // finishing.
    const Case cases[] = {
        {0.0f, 3.0f, 1.0f, 3.0f, true, "Finish was triggered in WoolBar with CurrentProgress() == 1"},
        {0.0f, 3.0f, 1.0f, 4.0f, true, "Finish was triggered in WoolBar with CurrentProgress() == 1"},
        {0.0f, 3.0f, 1.0f, 2.9f, false, nullptr},
        {0.0f, 3.0f, 3.0f, 0.5f, false, nullptr},
        {0.0f, 3.0f, 5.0f, 0.0f, true, "Finish was triggered in WoolBar with CurrentProgress() == 0"},
        {2.0f, 2.0f, 0.0f, 2.0f, false, nullptr},  // empty range: never a number, never finishes
        {0.0f, 3.0f, 0.0f, nan, false, nullptr},
    };
    Load([](Scene& s) {
        AddLineBar<WoolBar>(s, "Wool");
        s.CreateGameObject("Machine").AddComponent<FinishListener<WoolBar>>();
    });
    auto& machine = Get<FinishListener<WoolBar>>("Machine");
    // Wool would hear the same messages as the fresh bar and add its own finish to the count, so
    // it is switched off first.
    engine.scene().Find("Wool")->SetActive(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " from " << c.start << " to " << c.update);
        // A fresh bar each time: a decreasing bar never turns back.
        GameObject& go = engine.scene().CreateGameObject("Fresh");
        // No image is assigned; finishing does not depend on one. The bar is active at once and
        // therefore receives the Init below.
        auto& bar = go.AddComponent<WoolBar>();
        log.Clear();
        machine.heard = 0;
        Init(c.min, c.max, c.start);
        EXPECT_EQ(machine.heard, 0) << "initialising never finishes";
        Update(c.update);
        EXPECT_EQ(machine.heard, c.finishes ? 1 : 0);
        EXPECT_EQ(bar.Finished(), c.finishes);
        if (c.message != nullptr) {
            EXPECT_EQ(log.Count(c.message), 1);
        }
        // Takes this bar off the channels, so the next case again has a single listener.
        go.SetActive(false);
    }
}

TEST_F(ProgressLineBarTest, ReinitialisingRearmsButStaysDecreasing) {
    Load([](Scene& s) {
        AddLineBar<WoolBar>(s, "Wool");
        s.CreateGameObject("Machine").AddComponent<FinishListener<WoolBar>>();
    });
    auto& bar = Get<WoolBar>("Wool");
    auto& machine = Get<FinishListener<WoolBar>>("Machine");
    Init(0.0f, 3.0f, 3.0f);
    Update(0.0f);
    ASSERT_TRUE(bar.Finished());

    // A new bar starting at 1 of 3 would count up. This one began full, and the new range clears
    // Finished but not the direction.
    Init(0.0f, 3.0f, 1.0f);
    EXPECT_FALSE(bar.Finished());
    EXPECT_TRUE(bar.Decrease());
    EXPECT_TRUE(log.Contains("Initialized WoolBar with Values (click for full details)"
                             "\n MinValue = 0, MaxValue = 3, CurrentValue = 1."
                             "\n Is this progress decreasing?=True."
                             "\n Is this progress visual reverted?= False"));
    // Full would be the end for a bar counting up; here it is the far side from the end, so the
    // count stays at 1.
    Update(3.0f);
    EXPECT_EQ(machine.heard, 1) << "still counting down: full is not the end";
    Update(0.0f);
    EXPECT_EQ(machine.heard, 2);
}

TEST_F(ProgressLineBarTest, RevertMirrorsTheFillOnly) {
    Load([](Scene& s) {
        AddLineBar<WoolBar>(s, "Wool", true);
        s.CreateGameObject("Machine").AddComponent<FinishListener<WoolBar>>();
    });
    auto& bar = Get<WoolBar>("Wool");
    // 4 of 10 is a progress of 0.4; mirrored, the image shows 1 - 0.4 = 0.6.
    Init(0.0f, 10.0f, 4.0f);
    EXPECT_FLOAT_EQ(bar.CurrentProgress(), 0.4f);
    EXPECT_FLOAT_EQ(bar.CurrentVisualProgress(), 0.6f);
    EXPECT_FLOAT_EQ(Get<Image>("Wool").fillAmount(), 0.6f);
    EXPECT_TRUE(log.Contains("Initialized WoolBar with Values (click for full details)"
                             "\n MinValue = 0, MaxValue = 10, CurrentValue = 4."
                             "\n Is this progress decreasing?=False."
                             "\n Is this progress visual reverted?= True"));

    // Progress reaches 1 and finishes, while the mirrored fill drops to 1 - 1 = 0.
    Update(10.0f);
    EXPECT_EQ(Get<FinishListener<WoolBar>>("Machine").heard, 1) << "the finish uses the unmirrored progress";
    EXPECT_FLOAT_EQ(Get<Image>("Wool").fillAmount(), 0.0f);
}

TEST_F(ProgressLineBarTest, EveryActiveBarOfTheTypeTakesTheChannelsAndFires) {
    Load([](Scene& s) {
        AddLineBar<WoolBar>(s, "A");
        AddLineBar<WoolBar>(s, "B");
        // Deactivated during the build, so it is not on the channels when Init sends the range.
        AddLineBar<WoolBar>(s, "Off").gameObject().SetActive(false);
        s.CreateGameObject("Machine").AddComponent<FinishListener<WoolBar>>();
    });
    Init(0.0f, 2.0f, 0.0f);
    Update(2.0f);
    // A and B each report on the one shared channel, so a single listener hears two finishes.
    EXPECT_EQ(Get<FinishListener<WoolBar>>("Machine").heard, 2);
    EXPECT_EQ(log.Count("Finish was triggered in WoolBar with CurrentProgress() == 1"), 2);
    EXPECT_TRUE(Get<WoolBar>("A").Finished());
    EXPECT_TRUE(Get<WoolBar>("B").Finished());

    GameObject* off = nullptr;
    // The true argument includes inactive objects, which a lookup by name would not return.
    for (WoolBar* b : engine.scene().FindObjectsOfType<WoolBar>(true)) {
        if (b->gameObject().name == "Off") {
            off = &b->gameObject();
        }
    }
    ASSERT_NE(off, nullptr);
    EXPECT_EQ(off->GetComponent<WoolBar>()->MaxValue(), 0.0f) << "an inactive bar misses the initialisation";
    off->SetActive(true);
    Init(0.0f, 4.0f, 0.0f);
    EXPECT_EQ(off->GetComponent<WoolBar>()->MaxValue(), 4.0f);
    off->SetActive(false);
    // A and B take this update; the deactivated bar keeps the 0 it got from the last Init.
    Update(1.0f);
    EXPECT_EQ(off->GetComponent<WoolBar>()->CurrentValue(), 0.0f) << "a deactivated bar hears nothing";
}

TEST_F(ProgressLineBarTest, BarTypesNeverHearEachOther) {
    Load([](Scene& s) {
        AddLineBar<WoolBar>(s, "Wool");
        AddLineBar<GardenBar>(s, "Garden");
        s.CreateGameObject("Machine").AddComponent<FinishListener<WoolBar>>();
        s.CreateGameObject("Garden game").AddComponent<FinishListener<GardenBar>>();
    });
    // The braces build GardenBar's own message type, so the same numbers cannot reach a WoolBar by
    // mistake.
    GardenBar::InitializeProgress.Invoke({0.0f, 3.0f, 0.0f});
    Init(0.0f, 3.0f, 0.0f);
    GardenBar::UpdateProgress.Invoke({3.0f});
    EXPECT_EQ(Get<FinishListener<GardenBar>>("Garden game").heard, 1);
    EXPECT_EQ(Get<FinishListener<WoolBar>>("Machine").heard, 0);
    EXPECT_EQ(Get<WoolBar>("Wool").CurrentValue(), 0.0f);
    EXPECT_TRUE(log.Contains("Finish was triggered in GardenBar with CurrentProgress() == 1"));
}

TEST_F(ProgressLineBarTest, FinishHandlerThatReinitialisesLeavesTheBarFinished) {
    Load([](Scene& s) {
        AddLineBar<WoolBar>(s, "Wool");
        // Sends a new range from inside the finish handler, while the bar is still in the middle
        // of finishing.
        s.CreateGameObject("Machine").AddComponent<FinishListener<WoolBar>>().onFinish = [] {
            Init(0.0f, 5.0f, 0.0f);
        };
    });
    Init(0.0f, 3.0f, 0.0f);
    Update(3.0f);
    auto& bar = Get<WoolBar>("Wool");
    EXPECT_EQ(bar.MaxValue(), 5.0f);
    // The new range arrived, as the maximum of 5 shows, but the bar marks itself finished after
    // its handlers return, which overrides the re-arming done by Init.
    EXPECT_TRUE(bar.Finished());
    // Reaches the end of the new range, yet a finished bar stays silent, so the count remains 1.
    Update(5.0f);
    EXPECT_EQ(Get<FinishListener<WoolBar>>("Machine").heard, 1);
}

TEST_F(ProgressLineBarTest, InvertedRangeIsReportedAtEveryCheckAndTheBarGoesOn) {
    Load([](Scene& s) { AddLineBar<WoolBar>(s, "Wool"); });
    // The minimum lies above the maximum. Init logs no error for it; the two updates log one each,
    // which makes the 2 expected below.
    Init(3.0f, 0.0f, 3.0f);
    Update(2.0f);
    Update(1.0f);
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 2u);
    EXPECT_EQ(Get<WoolBar>("Wool").CurrentValue(), 1.0f);
}

TEST_F(ProgressLineBarTest, ChannelsWithoutBarsDoNothingAndBarsLeaveWithTheirScene) {
    // No scene is loaded yet, so both messages go to empty channels and nothing is kept for the
    // bar created afterwards.
    Init(0.0f, 1.0f, 0.0f);
    Update(1.0f);
    Load([](Scene& s) { AddLineBar<WoolBar>(s, "Wool"); });
    EXPECT_EQ(WoolBar::InitializeProgress.Count(), 1);
    EXPECT_EQ(WoolBar::UpdateProgress.Count(), 1);
    EXPECT_EQ(WoolBar::OnProgressFinished.Count(), 0) << "a bar never hears its own finish";
    engine.AddScene("Empty", [](Scene&) {});
    // Replacing the scene destroys the bar, which has to leave the static channels, or later
    // messages would still be sent to it.
    engine.LoadSceneNow("Empty");
    EXPECT_EQ(WoolBar::InitializeProgress.Count(), 0);
    EXPECT_EQ(WoolBar::UpdateProgress.Count(), 0);
}
