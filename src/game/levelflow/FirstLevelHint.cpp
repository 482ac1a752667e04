/*
 * The start event shows the line; each frame then either pulses its scale or, once the success
 * test passes, stores the key and hides it. The finish and death events hide it through the same
 * method but store nothing.
 */
#include "game/levelflow/FirstLevelHint.h"

#include "core/events/EventAggregator.h"
#include "core/events/Events.h"
#include "engine/time/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Transform.h"

#include <cmath>

using EventAggregation::EventAggregator;

namespace {
// The line breathes a little, so the eye finds it without it shouting.
constexpr float BreathRadiansPerSecond = 3.0f;
constexpr float BreathDepth = 0.035f;
}  // namespace

bool FirstLevelHint::Done(const std::string& storeKey) { return PlayerPrefs::GetInt(storeKey, 0) != 0; }

void FirstLevelHint::SubscribeToNecessaryEvents() {
    EventAggregator::Subscribe<OnStartGame>(this, &FirstLevelHint::Show);
    EventAggregator::Subscribe<OnFinish>(this, &FirstLevelHint::Hide);
    EventAggregator::Subscribe<OnPlayerDie>(this, &FirstLevelHint::Hide);
}

void FirstLevelHint::OnEnable() { SubscribeToNecessaryEvents(); }

void FirstLevelHint::Show() {
    // `over` keeps a second start event from bringing the line back after a hide, even when the
    // store holds no success.
    if (shown || over || Done(key)) {
        return;
    }
    shown = true;
    shownFor = 0.0f;
    SetLineActive(true);
}

void FirstLevelHint::Hide() {
    over = true;
    shown = false;
    SetLineActive(false);
}

void FirstLevelHint::Update() {
    if (!shown) {
        return;
    }
    // An unset test counts as no success yet; calling an empty std::function would throw.
    if (succeeded && succeeded()) {
        PlayerPrefs::SetInt(key, 1);
        Hide();
        return;
    }
    shownFor += Time::deltaTime();
    if (GameObject* l = line.Get()) {
        // The scale swings between 0.965 and 1.035, one full breath taking about 2.1 seconds (2π /
        // 3).
        const float s = 1.0f + BreathDepth * std::sin(shownFor * BreathRadiansPerSecond);
        l->transform().SetLocalScale({s, s, 1.0f});
    }
}

void FirstLevelHint::SetLineActive(bool value) {
    if (GameObject* l = line.Get()) {
        l->SetActive(value);
    }
}
