/*
 * Plays a level, ends it with a key and reads the money label while the end panel is up. The tests
 * cover the wait before the count, the settled balance, a tap that jumps straight to it, and a
 * panel button pressed in mid-count. The stored level sets the payout: the expected balances are
 * 15 per level for a win and 9 for a loss, so level 400 gives 6000 and 3600.
 */
#include "LevelFlowFixture.h"

#include "levelflow/PlayerManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

#include <string>

namespace {

// The coin label under the end-of-level panels of a level-flow scene, ended with the keys.
class CoinCountUpOnShowTest : public LevelFlowFixture {
protected:
    void PlayLevel(int storedLevel) {
        // Stored before the load, so the value is in place when the scene's objects start.
        PlayerPrefs::SetInt("currentLevel", storedLevel);
        AddFlowScene("Level");
        engine.LoadSceneNow("Level");
        ASSERT_TRUE(RunUntil([this] { return scene().FindObjectOfType<PlayerManager>()->isGameStarted; }, 3.0));
    }
    // Looked up afresh on each call, since every PlayLevel loads the scene again.
    Text& label() { return *Find("MoneyText")->GetComponent<Text>(); }
    void Tap(const Vector2& at) {
        engine.input().PointerDown(at.x, at.y);
        // A frame between press and release lets the engine see them as two separate events.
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
        // Each case must start from an empty purse, or the loss would count on from the win's 15.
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
        // Makes sure the point hits the panel itself, not one of its buttons.
        const Button* shade = scene().ui().ButtonAt(OnTheShade);
        ASSERT_NE(shade, nullptr);
        ASSERT_EQ(shade->gameObject().name, c.key == KeyCode::A ? "WinPanel" : "LosePanel");
        Tap(OnTheShade);
        EXPECT_EQ(label().text, c.balance);
        EXPECT_EQ(label().color, Color::white());
        // Another second of running would expose a count that was only paused or had yet to begin.
        Run(1.0);
        EXPECT_EQ(label().text, c.balance) << "no count starts or goes on after the tap";
        EXPECT_EQ(scene().name(), "Level") << "the tap only ends the count";
    }
}

TEST_F(CoinCountUpOnShowTest, PanelButtonsWorkOnTheFirstTapWhileCounting) {
    PlayLevel(400);
    PressKey(KeyCode::A);
    Run(2.0);
    // A Ref turns false once its object is destroyed, which is how the reload is noticed below.
    const Ref<GameObject> before = Find("GameManager");
    GameObject* restart = Find("RestartButton");
    ASSERT_NE(restart, nullptr);
    Tap(restart->GetComponent<RectTransform>()->GetCanvasRect().center());
    EXPECT_FALSE(before) << "the scene is loaded again";
}

}  // namespace
