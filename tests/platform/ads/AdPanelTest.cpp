// The advertisement on screen holds the game's sound: paused while it is up, going on once it is
// closed or gone with its scene.

#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdPanel.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/audio/Audio.h"
#include "platform/log/Debug.h"
#include "platform/loop/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {
// Writes down what reaches the sound, in order.
class RecordingSink : public AudioSink {
public:
    void Play(std::string_view sound, float, int) override { calls.push_back("play " + std::string(sound)); }
    void Loop(std::string_view, bool) override {}
    void Music(std::string_view) override {}
    void Pause() override { calls.push_back("pause"); }
    void Resume() override { calls.push_back("resume"); }
    std::vector<std::string> calls;
};

class AdPanelTest : public ::testing::Test {
protected:
    // The member initialiser copies the shared ad settings before the body overwrites them, so the
    // destructor can put them back for later tests.
    AdPanelTest() : saved(AdNetwork::Settings()) {
        LogSinks::SetStderr(false);
        AdNetwork::Settings() = AdNetworkSettings{};
        // Both delays are shorter than the waits in the tests: 0.1 s to load against RunFor(0.2),
        // and 0.5 s for the close button against RunFor(0.6).
        AdNetwork::Settings().loadLatencySeconds = 0.1f;
        AdNetwork::Settings().closeButtonDelaySeconds = 0.5f;
        AdNetwork::Reset();
        engine.AddScene("Blank", [](Scene&) {});
        engine.LoadSceneNow("Blank");
        previous = Audio::Use(&sink);
    }
    ~AdPanelTest() override {
        // Members die in reverse order, so the sink goes before the engine. Detaching it here
        // keeps engine teardown from calling a destroyed sink.
        Audio::Use(previous);
        AdNetwork::Settings() = saved;
        AdNetwork::Reset();
    }

    void ShowAnAd() {
        ad = InterstitialAd::Create("unit/1");
        ad->LoadAd(AdRequest::Builder().Build());
        // The ad has to finish loading before Show; the Step after it gives the shown ad a frame
        // to take effect.
        engine.RunFor(0.2);
        ad->Show();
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
    GameObject* close = engine.scene().Find(AdPanel::CloseButtonName);
    ASSERT_NE(close, nullptr);
    const Vector2 c = close->GetComponent<RectTransform>()->GetCanvasRect().center();
    engine.input().PointerDown(c.x, c.y);
    // This frame lies between press and release, so the button sees them as separate events.
    engine.Step();
    engine.input().PointerUp();
    engine.StepFrames(2);
    // The order matters: the button's click sound comes before the resume.
    EXPECT_EQ(sink.calls, (std::vector<std::string>{"pause", "play button", "resume"}));
}

TEST_F(AdPanelTest, AnAdGoneWithItsSceneLetsTheSoundGoOn) {
    ShowAnAd();
    // Nobody presses close here, so the single resume has to come from the scene being replaced.
    engine.LoadSceneNow("Blank");
    EXPECT_EQ(sink.calls, (std::vector<std::string>{"pause", "resume"}));
}
}  // namespace
