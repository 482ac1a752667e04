/*
 * Plays the advertising consent question through the registered game scenes, using simulated taps
 * and the stored answer under ConsentKey. While the question is up it must block the menu's
 * buttons and hold back a level's start; an answer is stored as 1 for personalised or 2 for not,
 * and later loads no longer ask. OpenConsentDialog brings the question back, and its last tests
 * cover that path. The stored answer has to be in place before a scene is loaded.
 */
#include "game/ads/AdConsent.h"
#include "game/levelflow/LevelFlowFixture.h"
#include "game/levelflow/PlayerManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "scenes/BuildOrder.h"
#include "TableCase.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The consent question on the real scenes, first start and after.
class AdConsentTest : public LevelFlowFixture, public ::testing::WithParamInterface<std::string> {
protected:
    // GoogleTest builds a new fixture for each test, so each one begins unanswered unless it
    // writes the key itself.
    AdConsentTest() {
        RegisterGameScenes(engine);
        PlayerPrefs::DeleteKey(ConsentKey);  // first start
    }

    bool Asking() { return Find("AdConsentPanel") != nullptr; }
    // A scene without a PlayerManager, or one not built yet, counts as not started.
    bool Started() {
        const PlayerManager* player = scene().FindObjectOfType<PlayerManager>();
        return player != nullptr && player->isGameStarted;
    }
    // The result of Find is used unchecked, so the named object must be present; the tests assert
    // Asking() before they look up a button.
    Vector2 CentreOf(const std::string& name) {
        return Find(name)->GetComponent<RectTransform>()->GetCanvasRect().center();
    }
    // Press and release fall in separate frames at one point. The tap goes in as pointer input
    // instead of calling a button directly, so whatever canvas lies on top can stop it.
    void Tap(const Vector2& at) {
        engine.input().PointerDown(at.x, at.y);
        engine.Step();
        engine.input().PointerUp();
        engine.Step();
    }
};

TEST_P(AdConsentTest, GameSceneStartedFirstWaitsForTheAnswerBeforeItsCaption) {
    engine.LoadSceneNow(GetParam());
    // Five seconds is well past the 1.5 the caption takes, so a level that ignored the question
    // would have started by now.
    Run(5.0);
    ASSERT_TRUE(Asking());
    const Canvas* top = scene().ui().TopBlockingCanvas();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->gameObject().name, "AdConsentPanel") << "modal, over every panel";
    EXPECT_FALSE(Started());
    const std::vector<std::string> messages = log.Messages();
    EXPECT_TRUE(std::none_of(messages.begin(), messages.end(),
                             [](const std::string& m) { return m.find(" shoul be setted.") != std::string::npos; }))
        << "no caption while the question waits";

    // A tap beside the question's box does nothing; the answer lets the level begin.
    Tap({540.0f, 1800.0f});
    EXPECT_TRUE(Asking());
    Tap(CentreOf("NonPersonalizedAdsButton"));
    EXPECT_FALSE(Asking());
    EXPECT_EQ(PlayerPrefs::GetInt(ConsentKey), 2);
    const double answeredAt = Now();
    ASSERT_TRUE(RunUntil([this] { return Started(); }, 3.0));
    EXPECT_NEAR(Now() - answeredAt, 1.5, 0.1) << "the caption plays in full after the answer";

    // Asked once: the next load goes straight to its caption.
    engine.LoadSceneNow(GetParam());
    engine.Step();
    EXPECT_FALSE(Asking());
    // The limit of 1.6 leaves room for the 1.5 second caption and hardly more, so any further wait
    // would fail here.
    ASSERT_TRUE(RunUntil([this] { return Started(); }, 1.6));
}

INSTANTIATE_TEST_SUITE_P(Games, AdConsentTest, ::testing::Values("WoodCut", "SheepShave", "DropIt", "GrowIt"),
                         TextNames());

// The TEST_F cases share the fixture but have no parameter, so GetParam() must not be called in
// them.
TEST_F(AdConsentTest, MenuAsksAtFirstStartAndItsButtonsWaitForTheAnswer) {
    engine.LoadSceneNow("Menu");
    engine.Step();
    engine.Step();
    ASSERT_TRUE(Asking());
    // Both taps below use this same point, so only the answer given in between can explain why the
    // second one opens the level.
    const Vector2 woodCut = CentreOf("WoodCut");
    Tap(woodCut);
    EXPECT_EQ(scene().name(), "Menu") << "the menu's buttons are behind the question";
    Tap(CentreOf("PersonalizedAdsButton"));
    EXPECT_EQ(PlayerPrefs::GetInt(ConsentKey), 1);
    EXPECT_FALSE(Asking());
    Tap(woodCut);
    EXPECT_EQ(scene().name(), "WoodCut");
    engine.Step();
    EXPECT_FALSE(Asking()) << "answered in the menu: the game does not ask again";
}

TEST_F(AdConsentTest, AskingAgainShowsTheQuestionAndStoresTheNewAnswer) {
    PlayerPrefs::SetInt(ConsentKey, 1);
    for (const char* sceneName : {"Menu", "DropIt"}) {
        SCOPED_TRACE(sceneName);
        engine.LoadSceneNow(sceneName);
        engine.StepFrames(3);
        ASSERT_FALSE(Asking());
        ASSERT_TRUE(OpenConsentDialog(scene()));
        engine.Step();
        ASSERT_TRUE(Asking());
        Tap(CentreOf("NonPersonalizedAdsButton"));
        EXPECT_EQ(PlayerPrefs::GetInt(ConsentKey), 2);
        EXPECT_FALSE(Asking());
        // Back to 1 for the next scene, so that the 2 expected there can only come from its own
        // tap.
        PlayerPrefs::SetInt(ConsentKey, 1);
    }
}

// The question is opened between the load and the first frame, when the scene has yet to act on
// the stored 2. That first frame must not close it again.
TEST_F(AdConsentTest, AskingAgainBeforeTheFirstFrameIsNotUndoneByTheStoredAnswer) {
    PlayerPrefs::SetInt(ConsentKey, 2);
    engine.LoadSceneNow("GrowIt");
    ASSERT_TRUE(OpenConsentDialog(scene()));
    engine.StepFrames(2);
    EXPECT_TRUE(Asking());
}

TEST_F(AdConsentTest, AskingAgainInASceneWithoutTheQuestionSaysSo) {
    engine.AddScene("Bare", [](Scene&) {});
    engine.LoadSceneNow("Bare");
    EXPECT_FALSE(OpenConsentDialog(scene()));
    EXPECT_EQ(log.Count("No consent question in this scene to ask again"), 1);
}

}  // namespace
