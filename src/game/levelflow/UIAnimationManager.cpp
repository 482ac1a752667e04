/*
 * Answers game events with movement and effects: it slides the menu away, puts the end panels in
 * place, and times the confetti and fireworks. Enabling looks up the two services and subscribes;
 * Start then copies the effects out of SceneObjectsManager, so the lookup must have succeeded by
 * then. Panels are read from UIManager at each event, while the effects stay as they were at
 * Start.
 */
#include "game/levelflow/UIAnimationManager.h"

#include "core/events/EventAggregator.h"
#include "core/events/Events.h"
#include "engine/animation/Tween.h"
#include "engine/ui/RectTransform.h"

using EventAggregation::EventAggregator;

namespace {
// Far above the screen: the main menu leaves for good.
constexpr float MainMenuGoneY = 4000.0f;
constexpr float MainMenuSlideSeconds = 2.0f;
constexpr float ConfettiSeconds = 2.5f;
constexpr float FireworkDelaySeconds = 0.5f;
constexpr float FireworkSeconds = 0.8f;

// Null for a panel that isn't set as well as for one without a RectTransform, so callers need a
// single test.
RectTransform* RectOf(const Ref<GameObject>& panel) {
    return panel ? panel->GetComponent<RectTransform>() : nullptr;
}
}  // namespace

void UIAnimationManager::CacheNecessaryService() {
    uiManager = ServiceLocator::Instance().Get<UIManager>();
    sceneObjectsManager = ServiceLocator::Instance().Get<SceneObjectsManager>();
}

void UIAnimationManager::SubscribeToNecessaryEvents() {
    EventAggregator::Subscribe<OnStartGame>(this, &UIAnimationManager::CloseMainMenu);
    // A win has two listeners here, one for the panel and one for the confetti; neither relies on
    // the other having run.
    EventAggregator::Subscribe<OnFinish>(this, &UIAnimationManager::ShowWinPanel);
    EventAggregator::Subscribe<OnFinish>(this, &UIAnimationManager::PlayConfetti);
    EventAggregator::Subscribe<OnPlayerDie>(this, &UIAnimationManager::SlideLosePanel);
    EventAggregator::Subscribe<OnGetStimulationText>(this, &UIAnimationManager::ShowStimulationText);
}

void UIAnimationManager::OnEnable() {
    CacheNecessaryService();
    SubscribeToNecessaryEvents();
}

void UIAnimationManager::Start() { CacheVFX(); }

void UIAnimationManager::CacheVFX() {
    confettiVFX = sceneObjectsManager->confettiVFX;
    fireworkVFX = sceneObjectsManager->fireworkVFX;
    const Ref<GameObject> praise = sceneObjectsManager->stimulText;
    // Without a praise object the label stays null, and praise events then show no word.
    stimulText = praise ? praise->GetComponentInChildren<StimulationText>(true) : nullptr;
}

void UIAnimationManager::CloseMainMenu() {
    if (RectTransform* rect = RectOf(uiManager->mainMenuPanel)) {
        Tweens::AnchorPosY(*rect, MainMenuGoneY, MainMenuSlideSeconds);
    }
}

// The level-end panels come up in place: their shade fades in over the whole screen and their
// card pops in, as drawn (ShowEase on the panels), so the game's time is never spent on it.
void UIAnimationManager::ShowWinPanel() {
    // Only the position is set here; UIManager listens to the same event and switches the panel
    // on.
    if (RectTransform* rect = RectOf(uiManager->winPanel)) {
        rect->SetAnchoredPosition({0.0f, 0.0f});
    }
}

void UIAnimationManager::PlayConfetti() { StartRoutine(PlayUIVFX(confettiVFX, 0.0f, ConfettiSeconds)); }

void UIAnimationManager::SlideLosePanel() {
    if (RectTransform* rect = RectOf(uiManager->losePanel)) {
        rect->SetAnchoredPosition({0.0f, 0.0f});
    }
}

void UIAnimationManager::ShowStimulationText(EventAggregation::IEventBase* eventBase) {
    const StimulType praise = static_cast<const OnGetStimulationText*>(eventBase)->Value;
    if (stimulText) {
        stimulText->SetTextAndPlay(praise);
    }
    // Doesn't depend on the label: an Insane that the label ignores, because one is still playing,
    // starts fireworks all the same. They come on 0.5 s after the event and go off at 1.3 s.
    if (praise == StimulType::Insane) {
        StartRoutine(PlayUIVFX(fireworkVFX, FireworkDelaySeconds, FireworkSeconds));
    }
}

// The effect is taken by value because the routine outlives the call; a reference parameter could
// dangle after the first wait. As an example of overlap, a second Insane 0.4 s after the first
// would end at 1.7 s, but the first run already switches the fireworks off at 1.3 s.
Routine UIAnimationManager::PlayUIVFX(Ref<GameObject> vfx, float delay, float playTime) {
    co_await WaitForSeconds{delay};
    // Tested after each wait; with no effect set the routine just lets the time pass.
    if (vfx) {
        vfx->SetActive(true);
    }
    co_await WaitForSeconds{playTime};
    if (vfx) {
        vfx->SetActive(false);
    }
}
