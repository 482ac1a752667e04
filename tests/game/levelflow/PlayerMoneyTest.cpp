/*
 * Checks what the end of a level adds to the stored balance and how the coin label then shows it.
 * A test writes level, bonus and balance to PlayerPrefs, loads the coin scene and publishes
 * OnFinish or OnPlayerDie. The credit is made inside the publish call, so the balance is read back
 * without running a frame. The label is a separate step: UpdateMoneyText sets it at once, and
 * StartMoneyAnimation moves it towards the balance frame by frame.
 */
#include "LevelFlowFixture.h"

#include "core/events/EventAggregatorCleaner.h"
#include "core/events/Events.h"
#include "core/services/ServiceLocator.h"
#include "game/levelflow/LevelManager.h"
#include "game/levelflow/PlayerMoney.h"
#include "engine/ui/Text.h"

#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using EventAggregation::EventAggregator;

class PlayerMoneyTest : public LevelFlowFixture {
protected:
    // The registry, a LevelManager and the coin label with its PlayerMoney.
    void LoadCoinScene() {
        engine.AddScene("Coins", [](Scene& s) {
            s.CreateGameObject("cleaner").AddComponent<EventAggregatorCleaner>();
            s.CreateGameObject("registry").AddComponent<ServiceLocator>();
            s.CreateGameObject("levels").AddComponent<LevelManager>();
            GameObject& label = s.CreateGameObject("MoneyText");
            label.AddComponent<Text>();
            // PlayerMoney writes to the Text on its own object, so the Text has to be added first.
            label.AddComponent<PlayerMoney>().moneyText = label.GetComponent<Text>();
        });
        engine.LoadSceneNow("Coins");
        engine.Step();
    }
    PlayerMoney& money() { return *scene().FindObjectOfType<PlayerMoney>(); }
    Text& label() { return *Find("MoneyText")->GetComponent<Text>(); }
};

TEST_F(PlayerMoneyTest, LevelEndPaysFifteenPerLevelPlusBonusOnATruncatedBalance) {
    struct Case {
        const char* name;
        int level;      // 0: not stored
        float bonus;    // < 0: not stored
        float balance;  // < 0: not stored
        bool won;
        float stored;
        const char* logged;
    };
    // A win pays 15 times the level times (1 + bonus): level 3 with a bonus of 0.1 gives 45 * 1.1
    // = 49.5. A loss at level 1 pays 9. The old balance loses its fraction before the pay is
    // added, so 10.5 becomes 10 and then 25.
    const std::vector<Case> cases{
        {"first win", 0, -1.0f, -1.0f, true, 15.0f, "<color=yellow>AddMoney Call. Amount == 15</color>"},
        {"first loss", 0, -1.0f, -1.0f, false, 9.0f, "<color=yellow>AddMoney Call. Amount == 9</color>"},
        {"level 3 with bonus", 3, 0.1f, 0.0f, true, 49.5f, "<color=yellow>AddMoney Call. Amount == 49.5</color>"},
        {"fraction of the old balance dropped", 1, -1.0f, 10.5f, true, 25.0f,
         "<color=yellow>AddMoney Call. Amount == 15</color>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the balance credited by the previous case, and lets a case leave keys out.
        PlayerPrefs::DeleteAll();
        if (c.level != 0) {
            PlayerPrefs::SetInt("currentLevel", c.level);
        }
        if (c.bonus >= 0.0f) {
            PlayerPrefs::SetFloat("Bonus", c.bonus);
        }
        if (c.balance >= 0.0f) {
            PlayerPrefs::SetFloat("Money", c.balance);
        }
        LoadCoinScene();
        log.Clear();
        if (c.won) {
            EventAggregator::Publish<OnFinish>();
        } else {
            EventAggregator::Publish<OnPlayerDie>();
        }
        EXPECT_EQ(PlayerPrefs::GetFloat("Money"), c.stored);
        EXPECT_EQ(log.Messages(LogLevel::Info), std::vector<std::string>{c.logged});
        money().UpdateMoneyText();
        // The label shows whole coins: a stored 49.5 reads "49".
        EXPECT_EQ(label().text, std::to_string(static_cast<int>(c.stored)));
    }
}

// A hand-edited save can hold anything the file format allows. The balance then stays sane:
// it saturates at MaxMoney (or -MaxMoney) rather than jumping, a level below 1 pays as level 1,
// and no reward takes coins away.
TEST_F(PlayerMoneyTest, ExtremeStoredValuesKeepASaneBalance) {
    struct Case {
        const char* name;
        // Optional here, unlike the marker values of the test above, because negative numbers are
        // themselves among the values under test.
        std::optional<int> level;
        std::optional<float> bonus;
        float balance;
        float stored;
    };
    // Floats near MaxMoney lie 128 apart, so adding 15 one step below it rounds back to the same
    // balance; at the negative end the 15 is lost in the same way. The highest level times 15 does
    // not fit an int, yet must end at the cap. A bonus of -5 would make the factor -4, and the pay
    // is then 0 and not negative.
    const std::vector<Case> cases{
        {"balance near the float maximum", 1, std::nullopt, 3.4e38f, MaxMoney},
        {"balance at the maximum", 1, std::nullopt, MaxMoney, MaxMoney},
        {"balance a float step under the maximum", 1, std::nullopt, MaxMoney - 128.0f, MaxMoney - 128.0f},
        {"balance near the float minimum", 1, std::nullopt, -3.4e38f, -MaxMoney + 15.0f},
        {"level counter at the bottom", std::numeric_limits<int>::min(), std::nullopt, 0.0f, 15.0f},
        {"level counter -1", -1, std::nullopt, 100.0f, 115.0f},
        {"level counter 0", 0, std::nullopt, 100.0f, 115.0f},
        {"level counter at the top", std::numeric_limits<int>::max(), 0.1f, 0.0f, MaxMoney},
        {"negative bonus", 3, -5.0f, 100.0f, 100.0f},
        {"bonus of exactly -1", 3, -1.0f, 100.0f, 100.0f},
        {"huge bonus", 1, 3e38f, 100.0f, MaxMoney},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::DeleteAll();
        if (c.level) {
            PlayerPrefs::SetInt("currentLevel", *c.level);
        }
        if (c.bonus) {
            PlayerPrefs::SetFloat("Bonus", *c.bonus);
        }
        PlayerPrefs::SetFloat("Money", c.balance);
        LoadCoinScene();
        log.Clear();
        EventAggregator::Publish<OnFinish>();
        EXPECT_EQ(PlayerPrefs::GetFloat("Money"), c.stored);
        EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
        money().UpdateMoneyText();
        // Converting a float to int is defined only within the range of int, so this check also
        // leans on the balance staying within MaxMoney.
        EXPECT_EQ(label().text, std::to_string(static_cast<int>(c.stored)));
    }
}

TEST_F(PlayerMoneyTest, CountUpStepsByFiveAFrameInTheColourOfItsDirection) {
    struct Frame {
        std::string text;
        Color color;
    };
    struct Case {
        const char* shown;
        float balance;
        std::vector<Frame> frames;  // the label after each frame, until it rests
    };
    // A colour the count never uses, so a label that was left alone can be recognised.
    const Color before{0.2f, 0.4f, 0.6f, 1.0f};
    // From 100 to 112 the label shows 105 and then goes straight to 112, taking the last 7 in one
    // frame. It is green on the way up, red on the way down and white at rest. With nothing to
    // count it keeps its colour, and a text that is no number, "coins", counts from 0.
    const std::vector<Case> cases{
        {"100", 112.0f, {{"105", Color::green()}, {"112", Color::white()}}},
        {"112", 100.0f, {{"107", Color::red()}, {"100", Color::white()}}},
        {"100", 100.0f, {{"100", before}}},
        {"coins", 12.0f, {{"5", Color::green()}, {"12", Color::white()}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shown) + " to " + std::to_string(c.balance));
        PlayerPrefs::SetFloat("Money", c.balance);
        LoadCoinScene();
        // Set after the load, so the count starts from this text and not from what the load left
        // in the label.
        label().text = c.shown;
        label().color = before;
        money().StartMoneyAnimation();
        for (const Frame& expected : c.frames) {
            // One frame for each expected entry, so the list also fixes how many frames the count
            // takes.
            engine.Step();
            EXPECT_EQ(label().text, expected.text);
            EXPECT_EQ(label().color, expected.color);
        }
        // Three more frames would show a count that runs past the balance or swings around it.
        engine.StepFrames(3);
        EXPECT_EQ(label().text, c.frames.back().text) << "the count rests at the balance";
    }
}

}  // namespace
