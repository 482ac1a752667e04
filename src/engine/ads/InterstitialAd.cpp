/*
 * Moves an ad through its states and hands the work on: loading goes to the network, showing to
 * the panel. Show needs a loaded ad and an engine with a scene; a refused call logs a warning and
 * leaves the state as it was.
 */
#include "engine/ads/InterstitialAd.h"

#include "engine/ads/AdNetwork.h"
#include "engine/ads/AdPanel.h"
#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Scene.h"

std::shared_ptr<InterstitialAd> InterstitialAd::Create(const std::string& adUnitId) {
    // Shared ownership from the start is what lets Show call shared_from_this.
    return std::make_shared<InterstitialAd>(Token{}, adUnitId);
}

InterstitialAd::InterstitialAd(Token, std::string unit) : adUnitId(std::move(unit)) {}

void InterstitialAd::LoadAd(const AdRequest& request) {
    if (current == State::Showing) {
        Debug::LogWarning("Ad network: the ad of unit " + adUnitId + " is on screen and cannot load again");
        return;
    }
    current = State::Loading;
    // The new serial sets this load apart from one it replaces, whose completion may still be
    // pending.
    ++loadSerial;
    AdNetwork::Load(*this, request);
}

void InterstitialAd::Show() {
    if (current != State::Loaded) {
        Debug::LogWarning("Ad network: the ad of unit " + adUnitId + " is not loaded and cannot be shown");
        return;
    }
    if (!Engine::HasCurrent() || !Engine::Current().HasScene()) {
        Debug::LogWarning("Ad network: no scene to show the ad of unit " + adUnitId + " in");
        return;
    }
    current = State::Showing;
    Debug::Log("Ad network: showing the ad of unit " + adUnitId);
    AdPanel::Open(Engine::Current().scene(), shared_from_this(), AdNetwork::Settings().closeButtonDelaySeconds);
    AdNetwork::EnsurePump();
}
