#pragma once

namespace EventAggregation {

// A component that listens on the bus. It calls SubscribeToNecessaryEvents itself when it is
// activated, after fetching its services.
class IEventSubscriber {
public:
    virtual ~IEventSubscriber() = default;
    virtual void SubscribeToNecessaryEvents() = 0;
};

}  // namespace EventAggregation
