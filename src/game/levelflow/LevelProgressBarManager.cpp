/*
 * Each progress event adds a fixed share to the bar, and a full bar publishes OnFinish. Init needs
 * the LevelManager fetched in OnEnable, and shows the saved level only if LevelManager::Start has
 * already read it from the store.
 */
#include "game/levelflow/LevelProgressBarManager.h"

#include "core/events/EventAggregator.h"
#include "core/events/Events.h"
#include "engine/log/Format.h"

using EventAggregation::EventAggregator;

void LevelProgressBarManager::RegisterService() {
    ServiceLocator::Instance().Register<LevelProgressBarManager>(this);
}

void LevelProgressBarManager::CacheNecessaryService() {
    levelManager = ServiceLocator::Instance().Get<LevelManager>();
}

void LevelProgressBarManager::SubscribeToNecessaryEvents() {
    EventAggregator::Subscribe<OnLevelProgressChange>(this, &LevelProgressBarManager::AddProgress);
}

void LevelProgressBarManager::OnEnable() {
    CacheNecessaryService();
    SubscribeToNecessaryEvents();
}

void LevelProgressBarManager::Init(float amount) {
    currentLevel->text = Str(levelManager->currentLevel);
    nextLevel->text = Str(levelManager->currentLevel + 1);
    allObjectsCount = amount;
    // The amount must be above zero. With 4 steps each adds 0.25, so the fourth brings the fill to
    // 1 and finishes the level.
    objectsFillAmount = 1.0f / amount;
    progressLine->SetFillAmount(0.0f);
}

void LevelProgressBarManager::AddProgress() {
    progressLine->SetFillAmount(objectsFillAmount + progressLine->fillAmount());
    if (progressLine->fillAmount() >= 1.0f) {
        EventAggregator::Publish<OnFinish>();
    }
}
