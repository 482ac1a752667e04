/*
 * Registers itself as a service and, once enabled, subscribes to the start of the game with a
 * handler that does nothing.
 */
#include "game/growit/GrowUIManager.h"

#include "core/events/EventAggregator.h"
#include "core/events/Events.h"

using EventAggregation::EventAggregator;

void GrowUIManager::RegisterService() { ServiceLocator::Instance().Register<GrowUIManager>(this); }

void GrowUIManager::SubscribeToNecessaryEvents() { EventAggregator::Subscribe<OnStartGame>(this, &GrowUIManager::StartGame); }

void GrowUIManager::OnEnable() { SubscribeToNecessaryEvents(); }

void GrowUIManager::StartGame() {}
