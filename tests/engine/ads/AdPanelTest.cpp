// The advertisement on screen holds the game: its time, routines, physics, tweens and sound stand
// still while it is up, and go on once it is closed (or gone with its scene) exactly as if it had
// never been shown.

#include "engine/ads/AdNetwork.h"
#include "engine/ads/AdPanel.h"
#include "engine/ads/InterstitialAd.h"
#include "engine/audio/Audio.h"
#include "engine/host/PauseRequest.h"
#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/loop/StillnessScene.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {
// Writes down what reaches the sound, in order.
class RecordingSink : public AudioSink {
public:
    // Loops, music and StopLoops leave no entry here, so the exact call lists below hold one-shot
    // sounds, pauses and resumes and nothing else.
    void Play(std::string_view sound, const SoundCue&) override { calls.push_back("play " + std::string(sound)); }
    void Loop(std::string_view, bool) override {}
    void Music(std::string_view) override {}
    void StopLoops() override {}
    void Pause() override { calls.push_back("pause"); }
    void Resume() override { calls.push_back("resume"); }
    std::vector<std::string> calls;
};

// Runs an engine with a recording sound sink and a quick ad network: an ad loads in 0.1 s and its
// close button is due after 0.5 s.
class AdPanelTest : public ::testing::Test {
protected:
    // The network settings are global, so they are copied before being overwritten. The sink goes
    // in after the Blank scene has loaded, which leaves its list empty at the start of a test.
    AdPanelTest() : saved(AdNetwork::Settings()) {
        LogSinks::SetStderr(false);
        AdNetwork::Settings() = AdNetworkSettings{};
        AdNetwork::Settings().loadLatencySeconds = 0.1f;
        AdNetwork::Settings().closeButtonDelaySeconds = 0.5f;
        AdNetwork::Reset();
        engine.AddScene("Blank", [](Scene&) {});
        engine.AddScene("Level", BuildStillnessLevel);
        engine.LoadSceneNow("Blank");
        previous = Audio::Use(&sink);
    }
    // This body runs before the members are destroyed, and sink is destroyed before engine.
    // Putting the previous sink back here keeps Audio from pointing at a dead object while the
    // engine goes down.
    ~AdPanelTest() override {
        Audio::Use(previous);
        AdNetwork::Settings() = saved;
        AdNetwork::Reset();
    }

    // The 0.2 s run outlasts the 0.1 s load time, so Show finds a loaded ad. The ad is kept in a
    // member and so outlives this call.
    void ShowAnAd() {
        ad = InterstitialAd::Create("unit/1");
        ad->LoadAd(AdRequest::Builder().Build());
        engine.RunFor(0.2);
        ad->Show();
        engine.Step();
    }

    // The button must already be on screen, so run past the close delay first. The assertion
    // leaves this helper but not the calling test. Press and release fall in separate frames, so a
    // tap costs two steps.
    void TapClose() {
        GameObject* close = engine.scene().Find(AdPanel::CloseButtonName);
        ASSERT_NE(close, nullptr);
        const Vector2 c = close->GetComponent<RectTransform>()->GetCanvasRect().center();
        engine.input().PointerDown(c.x, c.y);
        engine.Step();
        engine.input().PointerUp();
        engine.Step();
    }

    LogCapture log;
    Engine engine;
    RecordingSink sink;
    std::shared_ptr<InterstitialAd> ad;

private:
    AudioSink* previous = nullptr;
    AdNetworkSettings saved;
};

TEST_F(AdPanelTest, SoundIsPausedWhileTheAdIsUpAndGoesOnWhenItCloses) {
    ShowAnAd();
    EXPECT_EQ(sink.calls, std::vector<std::string>{"pause"});
    engine.RunFor(0.6);
    TapClose();
    engine.Step();
    // The order matters: the button's own sound comes while the game's sound is still paused, and
    // the resume follows it.
    EXPECT_EQ(sink.calls, (std::vector<std::string>{"pause", "play button", "resume"}));
}

TEST_F(AdPanelTest, TheGameStandsStillBehindTheAdAndGoesOnExactlyOnceItCloses) {
    GameState expected{};
    {
        Engine straight;  // the same scene, no ad (the current engine while it lives)
        straight.AddScene("Level", BuildStillnessLevel);
        straight.LoadSceneNow("Level");
        // 90 frames are the 30 played before the ad plus the 60 played after it. The 40 frames
        // under the ad and the 2 of the tap must not show up in the state.
        straight.StepFrames(90);
        expected = GameStateOf(straight);
    }
    engine.pauseAllowed = true;  // as in the window
    engine.LoadSceneNow("Level");
    ad = InterstitialAd::Create("unit/1");
    ad->LoadAd(AdRequest::Builder().Build());
    engine.StepFrames(30);  // loaded after 0.1 s
    ad->Show();
    ASSERT_TRUE(engine.held());
    const GameState shown = GameStateOf(engine);
    const long long frame = engine.time().frame;
    const double real = engine.time().realTime;

    // 20 frames are 0.33 s, short of the 0.5 s delay; 20 more make 0.67 s, past it.
    engine.StepFrames(20);
    EXPECT_EQ(engine.scene().Find(AdPanel::CloseButtonName), nullptr) << "the countdown runs on real time";
    engine.StepFrames(20);
    EXPECT_NE(engine.scene().Find(AdPanel::CloseButtonName), nullptr);
    PauseRequest::Ask();
    EXPECT_FALSE(engine.paused()) << "no pause panel opens under the ad";
    EXPECT_EQ(GameStateOf(engine), shown) << "nothing moved behind the ad";
    // The frame counter and real time run on during the hold, which is why the game state is
    // compared separately.
    EXPECT_EQ(engine.time().frame, frame + 40);
    EXPECT_DOUBLE_EQ(engine.time().realTime, real + 40.0 / 60.0);

    TapClose();
    EXPECT_FALSE(engine.held());
    EXPECT_EQ(GameStateOf(engine), shown) << "the tap's frames were the ad's";
    engine.StepFrames(60);
    EXPECT_EQ(GameStateOf(engine), expected);
}

TEST_F(AdPanelTest, ASceneLoadEndsTheHold) {
    ShowAnAd();
    ASSERT_TRUE(engine.held());
    engine.LoadSceneNow("Level");
    EXPECT_FALSE(engine.held());
    // A cleared hold flag alone would not prove that the level runs, so its state must also change
    // within two frames.
    const GameState before = GameStateOf(engine);
    engine.StepFrames(2);
    EXPECT_NE(GameStateOf(engine), before);
}

TEST_F(AdPanelTest, AnAdGoneWithItsSceneLetsTheSoundGoOn) {
    ShowAnAd();
    engine.LoadSceneNow("Blank");
    // The ad was not tapped away here, so there is no button sound between the pause and the
    // resume.
    EXPECT_EQ(sink.calls, (std::vector<std::string>{"pause", "resume"}));
}
}  // namespace
