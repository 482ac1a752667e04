#pragma once

#include "core/events/IEventSubscriber.h"
#include "core/services/Service.h"

// The vegetable game's UI service. It has no behaviour of its own yet, but the watering can asks
// for it, so every GrowIt scene carries one.
class GrowUIManager : public Service, public EventAggregation::IEventSubscriber {
public:
    void RegisterService() override;
    void SubscribeToNecessaryEvents() override;
    void OnEnable() override;

private:
    void StartGame();
};
