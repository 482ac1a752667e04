/*
 * Declares a service whose public flag other code can read to tell whether play has begun.
 */
#pragma once

#include "core/events/IEventSubscriber.h"
#include "core/services/Service.h"

// Notes that play has started.
class PlayerManager : public Service, public EventAggregation::IEventSubscriber {
public:
    void RegisterService() override;
    void SubscribeToNecessaryEvents() override;
    void OnEnable() override;

    // Handles OnStartGame.
    void StartGame();

    bool isGameStarted = false;
};
