/*
 * Keeps a running total of the points that arrive as OnAddingScore events and rewrites the label
 * after each one. Enabling finds the UIManager and subscribes; Start then takes the label from
 * that UIManager, so the lookup has to come first.
 */
#include "game/levelflow/ScoreManager.h"

#include "core/events/EventAggregator.h"
#include "core/events/Events.h"
#include "engine/log/Format.h"

using EventAggregation::EventAggregator;

void ScoreManager::RegisterService() { ServiceLocator::Instance().Register<ScoreManager>(this); }

void ScoreManager::CacheNecessaryService() { uiManager = ServiceLocator::Instance().Get<UIManager>(); }

void ScoreManager::SubscribeToNecessaryEvents() {
    EventAggregator::Subscribe<OnAddingScore>(this, &ScoreManager::AddScore);
}

void ScoreManager::OnEnable() {
    CacheNecessaryService();
    SubscribeToNecessaryEvents();
}

void ScoreManager::Start() { scoreTM = uiManager->GetScoreText(); }

// Names the same object and method as the subscription, so the bus doesn't call a destroyed
// object.
void ScoreManager::OnDestroy() { EventAggregator::Unsubscribe<OnAddingScore>(this, &ScoreManager::AddScore); }

void ScoreManager::AddScore(EventAggregation::IEventBase* eventBase) {
    // The cast is unchecked and relies on this method being subscribed to OnAddingScore alone.
    const auto* adding = static_cast<const OnAddingScore*>(eventBase);
    score += adding->Value;
    UpdateScore();
}

void ScoreManager::UpdateScore() { scoreTM->text = Str(score); }
