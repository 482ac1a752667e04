#pragma once

#include "engine/log/TypeNames.h"
#include "core/events/IEventBase.h"
#include "core/events/IEventSubscriber.h"
#include "core/events/ListenerTable.h"

#include <string>
#include <type_traits>

class Component;

namespace EventAggregation {

// The process-wide event bus. Every event type has two separate listener lists: typed
// listeners (`void Handler(IEventBase*)`) reached only by Publish<T>(event), and simple
// listeners (`void Handler()`) reached only by Publish<T>(). The key is always the type named
// at the call. Listeners run at once, in subscription order, inside the publish.
//
//   EventAggregator::Subscribe<OnStartGame>(this, &AttackBar::StartGame);          // simple
//   EventAggregator::Subscribe<OnLoadScene>(this, &StartText::PlayStartTextAndStart); // typed
//   EventAggregator::Publish<OnStartGame>();
//   OnLoadScene e; e.startText = "Level 3"; EventAggregator::Publish(e);
//
// The handler may belong to a base class of the receiver (`this` of a WoodCutStageManager with
// &StageManager::AddScore). A listener is the pair (receiver, handler): subscribing the same pair twice makes two entries,
// and an unsubscribe removes the first equal one. A receiver that is an engine object and has
// been destroyed is skipped by publishes. An exception thrown by a listener ends the publish
// and reaches the publisher; the lists stay as they were.
class EventAggregator {
public:
    EventAggregator() = delete;

    template <class T, class R>
    static void Subscribe(std::type_identity_t<R>* receiver, void (R::*handler)()) {
        static_assert(std::is_class_v<T>, "event types are classes");
        detail::SimpleListeners().Append(Key<T>(), detail::MakeMemberListener(receiver, handler));
    }
    template <class T, class R>
    static void Subscribe(std::type_identity_t<R>* receiver, void (R::*handler)(IEventBase*)) {
        static_assert(std::is_class_v<T>, "event types are classes");
        detail::TypedListeners().Append(Key<T>(), detail::MakeMemberListener(receiver, handler));
    }
    // Callables with an explicit receiver; identity is (receiver, type of the callable).
    template <class T, class R, detail::SimpleCallable F>
    static void Subscribe(R* receiver, F&& handler) {
        static_assert(std::is_class_v<T>, "event types are classes");
        detail::SimpleListeners().Append(Key<T>(),
                                         detail::MakeCallableListener<false>(receiver, std::forward<F>(handler)));
    }
    template <class T, class R, detail::TypedCallable F>
    static void Subscribe(R* receiver, F&& handler) {
        static_assert(std::is_class_v<T>, "event types are classes");
        detail::TypedListeners().Append(Key<T>(),
                                        detail::MakeCallableListener<true>(receiver, std::forward<F>(handler)));
    }

    template <class T, class R>
    static void Unsubscribe(std::type_identity_t<R>* receiver, void (R::*handler)()) {
        detail::SimpleListeners().RemoveFirst(Key<T>(), detail::MakeMemberListener(receiver, handler));
    }
    template <class T, class R>
    static void Unsubscribe(std::type_identity_t<R>* receiver, void (R::*handler)(IEventBase*)) {
        detail::TypedListeners().RemoveFirst(Key<T>(), detail::MakeMemberListener(receiver, handler));
    }
    template <class T, class R, detail::SimpleCallable F>
    static void Unsubscribe(R* receiver, F&&) {
        detail::SimpleListeners().RemoveFirst(Key<T>(), detail::CallableKey<false, R, F>(receiver));
    }
    template <class T, class R, detail::TypedCallable F>
    static void Unsubscribe(R* receiver, F&&) {
        detail::TypedListeners().RemoveFirst(Key<T>(), detail::CallableKey<true, R, F>(receiver));
    }

    // Calls the simple listeners of T.
    template <class T>
    static void Publish() {
        Walk(detail::SimpleListeners(), Key<T>(), nullptr);
    }
    // Calls the typed listeners of T with &publishedEvent (nullptr when T is no IEventBase).
    // Every listener of the publish receives the same object.
    template <class T>
    static void Publish(T& publishedEvent) {
        if constexpr (std::is_const_v<T>) {
            PublishCopy(publishedEvent);
        } else {
            PublishTyped<T>(publishedEvent);
        }
    }
    // Listeners receive a mutable event: a const one travels as a copy.
    template <class T>
    static void Publish(const T& publishedEvent) {
        PublishCopy(publishedEvent);
    }
    template <class T>
        requires(!std::is_lvalue_reference_v<T> && !std::is_const_v<T>)
    static void Publish(T&& publishedEvent) {
        PublishTyped<T>(publishedEvent);
    }

    // The parameterless publish preceded by the warning
    // "Published <T> event from <object name> (<Type>) with params".
    template <class T>
    static void PublishWithLog(const Component& publisher) {
        LogPublishWithParams(ShortTypeName<T>(), publisher);
        Publish<T>();
    }

    // Drops the typed list of T; its simple listeners stay.
    template <class T>
    static void UnsubscribeAll() {
        detail::TypedListeners().RemoveList(Key<T>());
    }
    // Empties the typed table; the simple table stays.
    static void UnsubscribeAll();

    template <class T, class R>
    static bool IsSubscribed(std::type_identity_t<R>* receiver, void (R::*handler)(IEventBase*)) {
        return detail::TypedListeners().Contains(Key<T>(), detail::MakeMemberListener(receiver, handler));
    }
    template <class T, class R, detail::TypedCallable F>
    static bool IsSubscribed(R* receiver, F&&) {
        return detail::TypedListeners().Contains(Key<T>(), detail::CallableKey<true, R, F>(receiver));
    }

    // Empties both tables. A publish under way finishes over the lists it started with.
    static void Reset();
    // One info message: "Event: <full type name> -> <n> listeners\n" per typed list.
    static void PrintInfo();

private:
    template <class T>
    static std::size_t Key() {
        return detail::EventTypeId<std::remove_cv_t<T>>();
    }
    static void Walk(const detail::ListenerTable& table, std::size_t typeId, IEventBase* event) {
        const std::shared_ptr<const detail::ListenerList> snapshot = table.Find(typeId);
        if (!snapshot) {
            return;
        }
        for (const detail::Listener& listener : *snapshot) {
            listener.Invoke(event);
        }
    }
    template <class E>
    static void PublishTyped(E& publishedEvent) {
        static_assert(std::is_class_v<E>, "event types are classes");
        if constexpr (std::is_base_of_v<IEventBase, E>) {
            Walk(detail::TypedListeners(), Key<E>(), static_cast<IEventBase*>(&publishedEvent));
        } else {
            Walk(detail::TypedListeners(), Key<E>(), nullptr);
        }
    }
    template <class E>
    static void PublishCopy(const E& publishedEvent) {
        std::remove_cv_t<E> copy = publishedEvent;
        PublishTyped<std::remove_cv_t<E>>(copy);
    }
    static void LogPublishWithParams(const std::string& eventName, const Component& publisher);
};

}  // namespace EventAggregation
