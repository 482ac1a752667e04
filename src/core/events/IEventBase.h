#pragma once

namespace EventAggregation {

// Marks a class as an event that can travel with its payload to typed listeners.
class IEventBase {
public:
    virtual ~IEventBase() = default;
};

}  // namespace EventAggregation
