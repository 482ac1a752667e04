// The settings panel on a tiny scene, tapped as a player would: what each control writes to the
// store, the reset's confirmation, Escape, and the way from the pause panel.

#include "engine/log/Debug.h"
#include "engine/host/BackKey.h"
#include "engine/loop/Engine.h"
#include "engine/host/WindowControl.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObjects.h"
#include "engine/ui/Image.h"
#include "scenes/AdsBuilder.h"
#include "scenes/PausePanelBuilder.h"
#include "scenes/SettingsPanelBuilder.h"
#include "game/settings/PausePanel.h"
#include "game/settings/SettingsKeys.h"
#include "game/settings/SettingsPanel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {
// Runs two small scenes, a menu with the settings panel and the consent question, and a level with
// the pause panel. Input goes through the engine's pointer at the centre of the named button, and
// results are read from the preferences store and from the shown labels.
class SettingsPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        LogSinks::SetStderr(false);
        // Needed by the test that comes in from the pause panel, since the game must really stand
        // still there.
        engine.pauseAllowed = true;
        PlayerPrefs::SetInt("AdConsent", 2);  // answered at an earlier start
        engine.AddScene("Menu", [](Scene& s) {
            AddSettingsPanel(s);
            AddConsentQuestion(s);
        });
        engine.AddScene("Level", [](Scene& s) {
            GameObject& canvas = Ui::CreateCanvas(s, "Canvas");
            AddPausePanel(s, canvas.transform());
        });
        engine.LoadSceneNow("Menu");
    }
    // The handler is held outside the fixture, and a test may install one that captures its own
    // local variables. By now those are gone, so it is cleared before anything can call it again.
    void TearDown() override { WindowControl::SetFullscreenHandler(nullptr); }

    SettingsPanel& Panel() { return *engine.scene().FindObjectsOfType<SettingsPanel>().front(); }
    void Tap(const std::string& button) {
        GameObject* g = engine.scene().Find(button);
        // A failure here leaves only Tap, not the calling test, which goes on with its next
        // statement.
        ASSERT_NE(g, nullptr) << button << " is not shown";
        const Vector2 at = g->GetComponent<RectTransform>()->GetCanvasRect().center();
        engine.input().PointerDown(at.x, at.y);
        // Press and release each get a frame of their own, so that the button sees first the one
        // and then the other. A tap therefore always advances the engine by two frames.
        engine.Step();
        engine.input().PointerUp();
        engine.Step();
    }
    // The label must be shown, because the lookup is used without a null check.
    std::string Shown(const std::string& label) { return engine.scene().Find(label)->GetComponent<Text>()->text; }

    ScopedPlayerPrefs prefs;
    Engine engine;
};

TEST_F(SettingsPanelTest, VolumesStepByTenWithinZeroToAHundredAndMuteIsItsOwnKey) {
    Panel().Open();
    engine.Step();
    EXPECT_EQ(Shown("SoundValue"), "100");
    // The volume already stands at 100 with nothing stored, so this tap tries the upper limit.
    Tap("SoundUpButton");
    EXPECT_EQ(PlayerPrefs::GetInt(SettingsKeys::SoundVolume), 100) << "never above 100";
    for (int i = 0; i < 3; ++i) {
        Tap("SoundDownButton");
    }
    EXPECT_EQ(PlayerPrefs::GetInt(SettingsKeys::SoundVolume), 70);
    EXPECT_EQ(Shown("SoundValue"), "70");
    EXPECT_FALSE(PlayerPrefs::HasKey(SettingsKeys::MusicVolume)) << "the other volume is left alone";

    Tap("MusicMuteButton");
    EXPECT_EQ(PlayerPrefs::GetInt(SettingsKeys::MusicMuted), 1);
    EXPECT_EQ(Shown("MusicValue"), "muted");
    Tap("MusicDownButton");
    // No music volume was stored before, so the step starts from 100 and gives 90, even though the
    // sound was muted at the time.
    EXPECT_EQ(PlayerPrefs::GetInt(SettingsKeys::MusicVolume), 90);
    EXPECT_EQ(PlayerPrefs::GetInt(SettingsKeys::MusicMuted), 0) << "turning the volume unmutes";
    // From 90 nine taps reach 0, and the other three try to go below it.
    for (int i = 0; i < 12; ++i) {
        Tap("MusicDownButton");
    }
    EXPECT_EQ(PlayerPrefs::GetInt(SettingsKeys::MusicVolume), 0) << "never below 0";

    // Kept: the next scene (and the next run) shows what was set.
    engine.LoadSceneNow("Menu");
    // The load made a new panel, so what it shows can only have come from the store.
    Panel().Open();
    engine.Step();
    EXPECT_EQ(Shown("SoundValue"), "70");
    EXPECT_EQ(Shown("MusicValue"), "0");
}

TEST_F(SettingsPanelTest, FullscreenIsStoredAndAskedOfTheWindow) {
    std::vector<bool> asked;
    // Installed before the panel opens, so the exact list compared at the end also proves that
    // opening the panel asks nothing of the window.
    WindowControl::SetFullscreenHandler([&asked](bool on) { asked.push_back(on); });
    Panel().Open();
    engine.Step();
    EXPECT_EQ(engine.scene().Find("FullscreenButton")->transform().Find("Label")->gameObject().GetComponent<Text>()->text,
              "Off");
    Tap("FullscreenButton");
    EXPECT_EQ(PlayerPrefs::GetInt(SettingsKeys::Fullscreen), 1);
    Tap("FullscreenButton");
    EXPECT_EQ(PlayerPrefs::GetInt(SettingsKeys::Fullscreen), 0);
    EXPECT_EQ(asked, (std::vector<bool>{true, false}));
}

TEST_F(SettingsPanelTest, ResetProgressAsksFirstThenResetsEverythingAndGoesToTheMenu) {
    PlayerPrefs::SetInt("currentLevel", 7);
    PlayerPrefs::SetFloat("Money", 120.5f);
    PlayerPrefs::SetInt(SettingsKeys::SoundVolume, 40);
    Panel().Open();
    engine.Step();
    Tap("ResetProgressButton");
    ASSERT_NE(engine.scene().Find("ResetConfirm"), nullptr) << "the question is asked";
    // Declining must hide the question and leave the progress as it was, which is checked before
    // the same question is accepted.
    Tap("ResetNoButton");
    EXPECT_EQ(engine.scene().Find("ResetConfirm"), nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt("currentLevel"), 7) << "kept";

    // Counted after the refusal, so the one load expected below belongs to the accepted reset
    // alone.
    const long long loads = engine.SceneLoadCount();
    Tap("ResetProgressButton");
    Tap("ResetYesButton");
    EXPECT_FALSE(PlayerPrefs::HasKey("currentLevel"));
    EXPECT_EQ(PlayerPrefs::GetInt("Money"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(SettingsKeys::SoundVolume), 40) << "settings are not progress";
    EXPECT_EQ(engine.SceneLoadCount(), loads + 1);
    EXPECT_EQ(engine.scene().name(), "Menu");
}

TEST_F(SettingsPanelTest, AdChoicesClosesTheSettingsAndAsksTheConsentQuestionAgain) {
    Panel().Open();
    engine.Step();
    Tap("AdChoicesButton");
    // The settings have to make way for the question, whose button is tapped next.
    EXPECT_FALSE(Panel().isOpen());
    Tap("PersonalizedAdsButton");
    EXPECT_EQ(PlayerPrefs::GetInt("AdConsent"), 1) << "the new answer is stored";
    EXPECT_EQ(engine.scene().Find("PersonalizedAdsButton"), nullptr) << "and the question goes away";
}

TEST_F(SettingsPanelTest, EachMuteButtonShowsWhetherItsSoundIsOn) {
    Panel().Open();
    engine.Step();
    const auto label = [this](const std::string& button) {
        // The search starts at the button, because several buttons have a child of this name and a
        // search of the whole scene could find another one's.
        return engine.scene().Find(button)->transform().Find("Label")->gameObject().GetComponent<Text>()->text;
    };
    EXPECT_EQ(label("SoundMuteButton"), "On");
    EXPECT_EQ(label("MusicMuteButton"), "On");
    // Kept as a copy, so it still holds the colour from before the tap when the button has
    // changed.
    const Color on = engine.scene().Find("SoundMuteButton")->GetComponent<Image>()->color;
    Tap("SoundMuteButton");
    EXPECT_EQ(label("SoundMuteButton"), "Off");
    EXPECT_EQ(label("MusicMuteButton"), "On") << "each button its own sound";
    EXPECT_FALSE(engine.scene().Find("SoundMuteButton")->GetComponent<Image>()->color == on) << "and its own colour";
    Tap("SoundUpButton");
    EXPECT_EQ(label("SoundMuteButton"), "On") << "turning the volume unmutes, and the button says so";
}

TEST_F(SettingsPanelTest, TheFullscreenButtonFollowsTheWindowWhileOpen) {
    Panel().Open();
    engine.Step();
    // Used below without stepping a frame after each notification, so the label has to change
    // during the notification itself.
    const auto shown = [this] {
        return engine.scene().Find("FullscreenButton")->transform().Find("Label")->gameObject().GetComponent<Text>()->text;
    };
    ASSERT_EQ(shown(), "Off");
    // F11 in the window: the window changes and says so; the panel never saw the key.
    PlayerPrefs::SetInt(SettingsKeys::Fullscreen, 1);
    // The store is written first and the notification sent after it, so both agree whichever of
    // them the panel reads.
    WindowControl::NotifyFullscreen(true);
    EXPECT_EQ(shown(), "On");
    PlayerPrefs::SetInt(SettingsKeys::Fullscreen, 0);
    WindowControl::NotifyFullscreen(false);
    EXPECT_EQ(shown(), "Off");
    Panel().Close();
    PlayerPrefs::SetInt(SettingsKeys::Fullscreen, 1);
    WindowControl::NotifyFullscreen(true);  // a closed panel listens no more
    Panel().Open();
    // This panel was closed during the last change, so the text must come from reading the store
    // on opening.
    EXPECT_EQ(shown(), "On") << "and shows the state when it opens";
}

TEST_F(SettingsPanelTest, AdChoicesShowsTheStandingAnswerAndComesBackToTheSettings) {
    Panel().Open();
    engine.Step();
    Tap("AdChoicesButton");
    // The fixture stored 2, which reads as non-personalised. The tap that follows stores 1, and
    // the same line then reads personalised.
    EXPECT_EQ(Shown("ConsentCurrent"), "Your answer now: non-personalised ads");
    Tap("PersonalizedAdsButton");
    EXPECT_TRUE(Panel().isOpen()) << "back where the player asked from";
    // Works only if the settings are open again, so it also shows that the way back leads to a
    // panel that can be used.
    Tap("AdChoicesButton");
    EXPECT_EQ(Shown("ConsentCurrent"), "Your answer now: personalised ads");
}

TEST_F(SettingsPanelTest, AResetIsConfirmedOnTheMenuItLoadsOnce) {
    Panel().Open();
    engine.Step();
    Tap("ResetProgressButton");
    EXPECT_FALSE(engine.scene().Find("ResetYesButton")->GetComponent<Image>()->color ==
                 engine.scene().Find("ResetNoButton")->GetComponent<Image>()->color)
        << "the destructive answer does not look like the safe one";
    Tap("ResetYesButton");
    // One more frame for the newly loaded menu before its notice is looked for.
    engine.Step();
    ASSERT_NE(engine.scene().Find("ResetNotice"), nullptr) << "the menu says the reset was done";
    EXPECT_EQ(Shown("ResetNoticeText"), "Progress reset");
    // 180 frames are three seconds at 60 a second, by which time the notice must have gone by
    // itself.
    engine.StepFrames(60 * 3);
    EXPECT_EQ(engine.scene().Find("ResetNotice"), nullptr) << "for a short while";
    // A second load of the same scene shows that the notice is used up by the first one and does
    // not come with every menu.
    engine.LoadSceneNow("Menu");
    engine.Step();
    EXPECT_EQ(engine.scene().Find("ResetNotice"), nullptr) << "and only once";
}

TEST_F(SettingsPanelTest, FromThePausePanelEscapeClosesTheSettingsFirstThenResumes) {
    engine.LoadSceneNow("Level");
    engine.Step();
    // With nothing else open, the back key opens the pause panel, which pauses the game.
    ASSERT_TRUE(BackKey::Press());
    ASSERT_TRUE(engine.paused());
    Tap("SettingsButton");
    ASSERT_TRUE(Panel().isOpen()) << "the settings open while the game stands still";
    Tap("SoundDownButton");
    // The volume starts from 100, so one tap gives 90. The engine must go on handling pointer
    // input in paused frames for the tap to arrive.
    EXPECT_EQ(PlayerPrefs::GetInt(SettingsKeys::SoundVolume), 90) << "its buttons work while paused";
    // The two panels are stacked, and each press is taken by the one opened last: the first closes
    // the settings and leaves the pause, the second ends the pause.
    EXPECT_TRUE(BackKey::Press());
    EXPECT_FALSE(Panel().isOpen());
    EXPECT_TRUE(engine.paused()) << "the pause panel is still up";
    EXPECT_TRUE(BackKey::Press());
    EXPECT_FALSE(engine.paused());
}
}  // namespace
