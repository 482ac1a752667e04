#include "LevelFlowFixture.h"

#include "bots/AdCloser.h"
#include "game/levelflow/PlayerManager.h"
#include "engine/ads/AdPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <string>

namespace {

// The coin label under the end-of-level panels of a level-flow scene, ended with the keys.
class CoinCountUpOnShowTest : public LevelFlowFixture {
protected:
    void PlayLevel(int storedLevel) {
        PlayerPrefs::SetInt("currentLevel", storedLevel);
        AddFlowScene("Level");
        engine.LoadSceneNow("Level");
        ASSERT_TRUE(RunUntil([this] { return scene().FindObjectOfType<PlayerManager>()->isGameStarted; }, 3.0));
    }
    Text& label() { return *Find("MoneyText")->GetComponent<Text>(); }
    void Tap(const Vector2& at) {
        engine.input().PointerDown(at.x, at.y);
        engine.Step();
        engine.input().PointerUp();
        engine.Step();
    }
    // A point on the panel's shade, clear of its buttons.
    static constexpr Vector2 OnTheShade{100.0f, 150.0f};
};

TEST_F(CoinCountUpOnShowTest, BothPanelsCountTheLabelToTheNewBalance) {
    struct Case {
        const char* name;
        KeyCode key;
        const char* panel;
        const char* balance;
    };
    for (const Case& c : {Case{"win", KeyCode::A, "WinPanel", "15"}, Case{"loss", KeyCode::S, "LosePanel", "9"}}) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::DeleteKey("Money");
        PlayLevel(1);
        ASSERT_EQ(label().text, "0");
        PressKey(c.key);
        ASSERT_NE(Find(c.panel), nullptr);
        EXPECT_EQ(label().text, "0") << "the count waits for the panel's slide";
        Run(1.0);
        EXPECT_EQ(label().text, c.balance);
        EXPECT_EQ(label().color, Color::white());
    }
}

TEST_F(CoinCountUpOnShowTest, TapOnThePanelShowsTheBalanceAtOnce) {
    // Level 400 pays 6000: 1200 steps of 5, twenty seconds of counting.
    struct Case {
        const char* name;
        KeyCode key;
        double tapAfter;  // seconds after the level's end
        const char* balance;
    };
    for (const Case& c : {Case{"while counting", KeyCode::A, 2.0, "6000"}, Case{"before the count", KeyCode::A, 0.5, "6000"},
                          Case{"lose panel", KeyCode::S, 2.0, "3600"}}) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::DeleteKey("Money");
        PlayLevel(400);
        PressKey(c.key);
        Run(c.tapAfter);
        const Button* shade = scene().ui().ButtonAt(OnTheShade);
        ASSERT_NE(shade, nullptr);
        ASSERT_EQ(shade->gameObject().name, c.key == KeyCode::A ? "WinPanel" : "LosePanel");
        Tap(OnTheShade);
        EXPECT_EQ(label().text, c.balance);
        EXPECT_EQ(label().color, Color::white());
        Run(1.0);
        EXPECT_EQ(label().text, c.balance) << "no count starts or goes on after the tap";
        EXPECT_EQ(scene().name(), "Level") << "the tap only ends the count";
    }
}

// An interstitial at the level's end holds the game: the panel slides in and the coins count up
// once it is closed, where the player sees them, not beneath it.
TEST_F(CoinCountUpOnShowTest, AnAdAtTheLevelsEndHoldsTheCountUntilItIsClosed) {
    PlayerPrefs::SetInt("ShowedAdCount", 2);  // the third level end shows one
    PlayLevel(1);
    Run(3.0);  // the first request waits, then loads
    PressKey(KeyCode::A);
    const Canvas* top = scene().ui().TopBlockingCanvas();
    ASSERT_TRUE(top != nullptr && top->gameObject().name == AdPanel::ObjectName);
    const double endedAt = Now();
    Run(5.0);
    EXPECT_EQ(Now(), endedAt) << "game time stood still";
    EXPECT_EQ(label().text, "0");

    AdCloser closer;
    const int hook = engine.AddFrameStartHook([&] { closer.Think(engine, engine.input()); });
    for (int frames = 0; engine.held() && frames < 10; ++frames) {
        engine.Step();
    }
    engine.RemoveFrameStartHook(hook);
    ASSERT_EQ(scene().ui().TopBlockingCanvas(), nullptr);
    EXPECT_EQ(Now(), endedAt);
    EXPECT_EQ(label().text, "0");
    Run(1.0);
    EXPECT_EQ(label().text, "15") << "the count played after the ad";
}

TEST_F(CoinCountUpOnShowTest, PanelButtonsWorkOnTheFirstTapWhileCounting) {
    PlayLevel(400);
    PressKey(KeyCode::A);
    Run(2.0);
    const Ref<GameObject> before = Find("GameManager");
    GameObject* restart = Find("RestartButton");
    ASSERT_NE(restart, nullptr);
    Tap(restart->GetComponent<RectTransform>()->GetCanvasRect().center());
    EXPECT_FALSE(before) << "the scene is loaded again";
}

}  // namespace
