#pragma once

#include "core/events/EventAggregator.h"

namespace EventAggregation {

// A component that announces its parameterless publishes on the log. Derive from it next to
// Component and call Publish<OnFinish>(): the warning names the event and this component.
class IEventPublisherWithOutParams {
public:
    virtual ~IEventPublisherWithOutParams() = default;

    template <class T>
    void Publish() {
        EventAggregator::PublishWithLog<T>(PublisherComponent());
    }

private:
    const Component& PublisherComponent() const;
};

}  // namespace EventAggregation
