// The level-end panels' pay on screen: the "+N" a player reads is what the store was credited,
// it counts up from +0, coins fly to the balance and it bumps, and a tap ends it all at once.

#include "LevelFlowFixture.h"

#include "core/events/Events.h"
#include "game/levelflow/PlayerManager.h"
#include "game/levelflow/RewardPayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/woodcut/GameConstants.h"

#include <cmath>
#include <string>

namespace {

using EventAggregation::EventAggregator;
namespace Keys = GameConstants::WoodCut::Constants;

// Runs the whole level flow, so the pay is set off by the same events as in play. The helpers read
// labels and coins by object name from the current scene.
class RewardPayoutTest : public LevelFlowFixture {
protected:
    void StartLevel(int level, float bonus, float money) {
        // All three values are stored before the load, so the level starts with them. Every call
        // overwrites all of them, and nothing credited by an earlier case remains.
        PlayerPrefs::SetInt(Keys::PrefsCurrentLevel, level);
        PlayerPrefs::SetFloat(Keys::PrefsBonus, bonus);
        PlayerPrefs::SetFloat(Keys::PrefsMoney, money);
        AddFlowScene("Level");
        engine.LoadSceneNow("Level");
        ASSERT_TRUE(RunUntil([this] { return scene().FindObjectOfType<PlayerManager>()->isGameStarted; }, 3.0));
    }
    // What the balance label shows for the stored balance: its whole coins.
    static int Whole(float stored) { return static_cast<int>(std::trunc(stored)); }
    std::string Shown(const std::string& name) { return Find(name)->GetComponent<Text>()->text; }
    // The coins are children of a root object named "CoinFlightCanvas". Landed coins are inactive
    // or gone, so counting the active ones gives those in the air, and 0 when there is no such
    // canvas.
    int FlyingNow() {
        int n = 0;
        for (const GameObject* g : scene().RootObjects()) {
            if (g->name == "CoinFlightCanvas") {
                for (const Transform* c : g->transform().children()) {
                    n += c->gameObject().activeSelf() ? 1 : 0;
                }
            }
        }
        return n;
    }
};

TEST_F(RewardPayoutTest, ThePanelShowsWhatTheStoreWasCredited) {
    const struct {
        const char* what;
        bool won;
        int level;
        float bonus;
        float money;
    } cases[] = {
        {"first level won", true, 1, 0.1f, 0.0f},
        {"level 7 won with a bonus and a fraction in the balance", true, 7, 0.35f, 41.75f},
        {"level 3 lost", false, 3, 0.0f, 12.0f},
        {"a huge balance near the cap", true, 400, 1.0f, 1999999000.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartLevel(c.level, c.bonus, c.money);
        const int before = Whole(PlayerPrefs::GetFloat(Keys::PrefsMoney));
        if (c.won) {
            EventAggregator::Publish<OnFinish>();
        } else {
            EventAggregator::Publish<OnPlayerDie>();
        }
        engine.Step();
        // The difference of whole coins, not the reward itself: at level 7 with a bonus of 0.35
        // the pay is 141.75, the balance goes from 41.75 to 182.75, and the panel must read +141.
        // Taking the difference also covers a balance held back by the cap.
        const int credited = Whole(PlayerPrefs::GetFloat(Keys::PrefsMoney)) - before;
        // Without this, a panel stuck at "+0" would match a credit that never happened.
        EXPECT_GT(credited, 0);
        // Two seconds are enough for the count to reach its end.
        Run(2.0);
        EXPECT_EQ(Shown("RewardText"), "+" + std::to_string(credited));
        // The tap that ends the count at once shows the same.
        Find(c.won ? "WinPanel" : "LosePanel")->GetComponent<Button>()->Invoke();
        EXPECT_EQ(Shown("RewardText"), "+" + std::to_string(credited));
    }
}

TEST_F(RewardPayoutTest, TheAmountCountsUpThenCoinsFlyAndTheBalanceBumps) {
    StartLevel(4, 0.0f, 0.0f);  // 60 coins
    EventAggregator::Publish<OnFinish>();
    engine.Step();
    EXPECT_EQ(Shown("RewardText"), "+0") << "it starts from nothing";
    bool between = false;
    int mostFlying = 0;
    float biggestBalance = 1.0f;
    const Transform& balance = Find("Coins")->transform();
    // Looks after every frame, since the numbers in between, the flying coins and the bump are
    // each visible for a few frames only.
    for (int frame = 0; frame < 90; ++frame) {
        engine.Step();
        const std::string shown = Shown("RewardText");
        // Stays true once a text other than the first or the last has been seen; a label that
        // jumped from +0 to +60 would leave it false.
        between = between || (shown != "+0" && shown != "+60");
        mostFlying = std::max(mostFlying, FlyingNow());
        biggestBalance = std::max(biggestBalance, balance.localScale().x);
    }
    EXPECT_TRUE(between) << "counted up, not jumped";
    EXPECT_EQ(Shown("RewardText"), "+60");
    EXPECT_GE(mostFlying, 2) << "coins were in the air together";
    EXPECT_GT(biggestBalance, 1.1f) << "the balance bumped as they landed";
    EXPECT_EQ(FlyingNow(), 0) << "every coin landed";
    // Compared exactly: the scale has to be set back to 1, not just come near it.
    EXPECT_EQ(balance.localScale().x, 1.0f) << "and the balance is back to its size";
}

TEST_F(RewardPayoutTest, ATapLandsEverythingAtOnce) {
    StartLevel(4, 0.0f, 0.0f);
    EventAggregator::Publish<OnFinish>();
    for (int frame = 0; frame < 30; ++frame) {
        engine.Step();
    }
    // Thirty frames in, coins must be in the air, or the zero expected after the tap would prove
    // nothing.
    ASSERT_GT(FlyingNow(), 0);
    // No frame runs after the tap, so the click itself has to clear the coins, finish the number
    // and restore the scale.
    Find("WinPanel")->GetComponent<Button>()->Invoke();
    EXPECT_EQ(FlyingNow(), 0);
    EXPECT_EQ(Shown("RewardText"), "+60");
    EXPECT_EQ(Find("Coins")->transform().localScale().x, 1.0f);
}
}  // namespace
