/*
 * Registers as a service and, once enabled, listens for OnStartGame. Nothing here clears the flag,
 * so later start events leave it as it is.
 */
#include "game/levelflow/PlayerManager.h"

#include "core/events/EventAggregator.h"
#include "core/events/Events.h"

void PlayerManager::RegisterService() { ServiceLocator::Instance().Register<PlayerManager>(this); }

void PlayerManager::SubscribeToNecessaryEvents() {
    EventAggregation::EventAggregator::Subscribe<OnStartGame>(this, &PlayerManager::StartGame);
}

void PlayerManager::OnEnable() { SubscribeToNecessaryEvents(); }

void PlayerManager::StartGame() { isGameStarted = true; }
