#pragma once

#include "game/ads/GoogleAdmobHandler.h"
#include "game/ads/GoogleDataHolder.h"
#include "bots/AdCloser.h"
#include "core/events/EventAggregator.h"
#include "core/events/EventAggregatorCleaner.h"
#include "core/events/Events.h"
#include "core/services/ServiceLocator.h"
#include "engine/ads/AdNetwork.h"
#include "engine/ads/AdPanel.h"
#include "engine/device/DeviceId.h"
#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiObjects.h"
#include "engine/ui/UiSystem.h"
#include "scenes/AdsBuilder.h"

#include <gtest/gtest.h>

#include <string>

inline const std::string TestDevice = "00112233445566778899aabbccddeeff";
inline const std::string AppUnit = "ca-app-pub-1111111111111111/2222222222";
inline const std::string AppId = "ca-app-pub-1111111111111111~3333333333";

// A network with a fixed latency and no failures, the app's IDs configured, a known device id,
// a fresh in-memory store and a quiet log. The scene "Ads" holds the bus reset, the registry, a
// canvas, and whatever AddAdsToScene puts there with `adsSettings`.
class AdsFixture : public ::testing::Test {
protected:
    AdsFixture() : savedNetwork(AdNetwork::Settings()), savedAdmob(AdmobSettings()) {
        LogSinks::SetStderr(false);
        AdNetwork::Settings() = AdNetworkSettings{};
        AdNetwork::Settings().loadLatencySeconds = 0.5f;
        AdNetwork::Reset();
        AdmobSettings() = AdmobConfiguration{AppId, AppUnit, false};
        SetDeviceIdForTests(TestDevice);
        adsSettings.publishingApp = false;
        engine.AddScene("Ads", [this](Scene& s) { BuildScene(s); });
    }
    ~AdsFixture() override {
        AdNetwork::Settings() = savedNetwork;
        AdNetwork::Reset();
        AdmobSettings() = savedAdmob;
        SetDeviceIdForTests("");
    }

    void BuildScene(Scene& s) {
        s.CreateGameObject("EventAggregatorCleaner").AddComponent<EventAggregatorCleaner>();
        s.CreateGameObject("ServiceLocator").AddComponent<ServiceLocator>();
        Ui::CreateCanvas(s, "Canvas");
        ads = AddAdsToScene(s, adsSettings);
    }

    void LoadAdsScene() { engine.LoadSceneNow("Ads"); }

    static void LevelEnd() { EventAggregation::EventAggregator::Publish<OnFinish>(); }
    bool AdOnScreen() {
        const Canvas* top = engine.scene().ui().TopBlockingCanvas();
        return top != nullptr && top->gameObject().name == AdPanel::ObjectName;
    }
    static size_t Requests() { return static_cast<size_t>(AdNetwork::RequestCount()); }
    int Failures() const { return log.Count("Ad network: load for unit " + AppUnit + " failed: No fill"); }
    static int StoredCount() { return PlayerPrefs::GetInt("ShowedAdCount", -1); }
    static std::string CountLine(int count) {
        return "<color=yellow> ShowedAdCount == " + std::to_string(count) + " </color>";
    }

    // Lets a closer tap the ad away; false when it is still up after `maxSeconds`.
    bool CloseAd(double maxSeconds = 5.0) {
        AdCloser closer;
        const int hook = engine.AddFrameStartHook([&] { closer.Think(engine, engine.input()); });
        // Real time: the game's own stands still while the ad is up.
        const double end = engine.time().realTime + maxSeconds;
        while (AdOnScreen() && engine.time().realTime < end) {
            engine.Step();
        }
        engine.RemoveFrameStartHook(hook);
        if (AdOnScreen()) {
            return false;
        }
        engine.Step();  // the network tells of the close at its next pump, the first frame of play again
        return true;
    }

    AdsSceneSettings adsSettings;
    AdsSceneHandles ads;
    ScopedPlayerPrefs prefs;
    LogCapture log;
    Engine engine;

private:
    AdNetworkSettings savedNetwork;
    AdmobConfiguration savedAdmob;
};
