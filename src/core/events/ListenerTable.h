#pragma once

#include "core/events/IEventBase.h"
#include "engine/scene/Object.h"

#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

// The bus's bookkeeping. Game code goes through EventAggregator and never touches this.
namespace EventAggregation::detail {

struct Listener;

// How a listener is called and compared; one instance per (receiver class, handler type), so
// equal ops also mean the same receiver class and handler signature.
struct ListenerOps {
    void (*invoke)(const Listener& self, IEventBase* event);
    bool (*sameHandler)(const Listener& a, const Listener& b);
};

// One subscription: identity is the receiver plus the handler.
struct Listener {
    const ListenerOps* ops = nullptr;
    void* receiver = nullptr;
    // Set when the receiver is an engine object: a receiver destroyed while still subscribed is
    // skipped instead of being called through a dangling pointer.
    std::shared_ptr<ObjectLife> life;
    // A pointer to member function, kept as bytes so that every listener has one layout.
    alignas(void*) unsigned char method[2 * sizeof(void*)] = {};
    // The function object of a subscription made with a callable instead of a member function.
    std::shared_ptr<void> callable;

    bool Matches(const Listener& other) const {
        return ops == other.ops && receiver == other.receiver && ops->sameHandler(*this, other);
    }
    void Invoke(IEventBase* event) const {
        if (life && life->ptr == nullptr) {
            return;
        }
        ops->invoke(*this, event);
    }
};

using ListenerList = std::vector<Listener>;

// Event types get dense ids on first use, so a table lookup is an index, not a hash.
std::size_t RegisterEventType(const std::type_info& type);
const std::type_info& EventTypeOf(std::size_t id);

template <class T>
std::size_t EventTypeId() {
    static const std::size_t id = RegisterEventType(typeid(T));
    return id;
}

// Event type -> ordered listener list. A publish holds its own reference to the list it walks,
// so changes made meanwhile (subscriptions, removals, a reset) go to a fresh copy and the walk
// finishes over the list as it was when it began. When no walk holds the list, it is changed in
// place and a publish never allocates.
class ListenerTable {
public:
    std::shared_ptr<const ListenerList> Find(std::size_t typeId) const {
        return typeId < lists.size() ? lists[typeId] : nullptr;
    }
    void Append(std::size_t typeId, Listener listener);
    void RemoveFirst(std::size_t typeId, const Listener& listener);
    bool Contains(std::size_t typeId, const Listener& listener) const;
    void RemoveList(std::size_t typeId);
    void Clear();
    // Type ids of the lists present, in the order their lists were created.
    const std::vector<std::size_t>& Order() const { return order; }

private:
    ListenerList& Writable(std::size_t typeId);

    std::vector<std::shared_ptr<ListenerList>> lists;
    std::vector<std::size_t> order;
};

ListenerTable& TypedListeners();
ListenerTable& SimpleListeners();

template <class R>
std::shared_ptr<ObjectLife> LifeOf(R* receiver) {
    if constexpr (std::is_base_of_v<Object, R>) {
        return static_cast<const Object*>(receiver)->Life();
    } else {
        return nullptr;
    }
}

template <class R, class M>
struct MemberOps {
    static_assert(sizeof(M) <= sizeof(Listener::method), "pointer to member larger than expected");
    static M Method(const Listener& l) {
        M m;
        std::memcpy(&m, l.method, sizeof(M));
        return m;
    }
    static void Invoke(const Listener& l, IEventBase* event) {
        R* r = static_cast<R*>(l.receiver);
        if constexpr (std::is_invocable_v<M, R*, IEventBase*>) {
            (r->*Method(l))(event);
        } else {
            (void)event;
            (r->*Method(l))();
        }
    }
    static bool Same(const Listener& a, const Listener& b) { return Method(a) == Method(b); }
    static constexpr ListenerOps ops{&Invoke, &Same};
};

template <class R, class M>
Listener MakeMemberListener(R* receiver, M method) {
    Listener l;
    l.ops = &MemberOps<R, M>::ops;
    l.receiver = static_cast<void*>(receiver);
    l.life = LifeOf(receiver);
    std::memcpy(l.method, &method, sizeof(M));
    return l;
}

// A callable's identity is its type: the same lambda expression matches itself, a second
// lambda with the same body does not.
template <class F, bool Typed>
struct CallableOps {
    static void Invoke(const Listener& l, IEventBase* event) {
        F& f = *static_cast<F*>(l.callable.get());
        if constexpr (Typed) {
            f(event);
        } else {
            (void)event;
            f();
        }
    }
    static bool Same(const Listener&, const Listener&) { return true; }
    static constexpr ListenerOps ops{&Invoke, &Same};
};

template <bool Typed, class R, class F>
Listener MakeCallableListener(R* receiver, F&& handler) {
    using Fn = std::decay_t<F>;
    Listener l;
    l.ops = &CallableOps<Fn, Typed>::ops;
    l.receiver = const_cast<void*>(static_cast<const void*>(receiver));
    l.life = LifeOf(receiver);
    l.callable = std::make_shared<Fn>(std::forward<F>(handler));
    return l;
}

// Lookup of a callable subscription needs only its identity, not a stored copy.
template <bool Typed, class R, class F>
Listener CallableKey(R* receiver) {
    using Fn = std::decay_t<F>;
    Listener l;
    l.ops = &CallableOps<Fn, Typed>::ops;
    l.receiver = const_cast<void*>(static_cast<const void*>(receiver));
    return l;
}

template <class F>
concept SimpleCallable = !std::is_member_function_pointer_v<std::decay_t<F>> && std::is_invocable_v<std::decay_t<F>&>;
template <class F>
concept TypedCallable = !std::is_member_function_pointer_v<std::decay_t<F>> &&
                        std::is_invocable_v<std::decay_t<F>&, IEventBase*> && !SimpleCallable<F>;

}  // namespace EventAggregation::detail
