/*
 * Holds the non-template side of the event bus: emptying the listener tables, reporting on them,
 * and finding the component behind a publisher.
 */
#include "core/events/EventAggregator.h"

#include "core/events/IEventPublisher.h"
#include "engine/log/Debug.h"
#include "engine/log/Format.h"
#include "engine/scene/Component.h"

namespace EventAggregation {

void EventAggregator::UnsubscribeAll() { detail::TypedListeners().Clear(); }

void EventAggregator::Reset() {
    detail::TypedListeners().Clear();
    detail::SimpleListeners().Clear();
}

void EventAggregator::PrintInfo() {
    const detail::ListenerTable& table = detail::TypedListeners();
    std::string text;
    // Goes by the table's own order of type ids; the list is dereferenced unchecked, so each id in
    // that order must have one. With no typed lists, an empty message is still logged.
    for (const std::size_t typeId : table.Order()) {
        const auto list = table.Find(typeId);
        text += Format("Event: {0} -> {1} listeners\n",
                       {DemangledTypeName(detail::EventTypeOf(typeId)), Str(static_cast<int>(list->size()))});
    }
    Debug::Log(text);
}

void EventAggregator::LogPublishWithParams(const std::string& eventName, const Component& publisher) {
    Debug::LogWarning(Format("Published {0} event from {1} with params",
                             {eventName, publisher.name() + " (" + publisher.TypeName() + ")"}));
}

// A reference cast has no null result: on an object that is no Component it throws std::bad_cast.
const Component& IEventPublisherWithOutParams::PublisherComponent() const {
    // Only components implement this interface; the cast reaches the component part.
    return dynamic_cast<const Component&>(*this);
}

}  // namespace EventAggregation
