#pragma once

#include "engine/scene/Object.h"

#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

namespace ProgressChannelDetail {
template <typename Method>
struct MemberOf;
template <typename R, typename C, typename... A>
struct MemberOf<R (C::*)(A...)> {
    using Class = C;
};
template <typename R, typename C, typename... A>
struct MemberOf<R (C::*)(A...) noexcept> {
    using Class = C;
};

// Room for any member function pointer of a class without virtual bases.
struct Probe {
    void Method();
};
inline constexpr std::size_t MethodSize = sizeof(&Probe::Method);
}  // namespace ProgressChannelDetail

// An ordered list of handlers, each a bound pair (owner, member function), called in the order
// they were added. Channels are class-wide and outlive scenes, so the pair is also the handler's
// identity: an owner removes exactly what it added, nobody else's.
//
// Invoking allocates nothing. A handler may add or remove handlers while the channel is being
// invoked: one removed mid-invoke is not called any more, one added mid-invoke is first called by
// the next invoke. A handler whose owner is a scene object or component that has been destroyed
// without removing itself is skipped instead of being called through a dangling pointer.
template <typename... Args>
class ProgressChannel {
public:
    ProgressChannel() = default;
    ProgressChannel(const ProgressChannel& other) { CopyLiveFrom(other); }
    // Replaces the whole list; safe inside an invoke of this very channel (the running invoke
    // calls none of the old handlers after this point and none of the new ones).
    ProgressChannel& operator=(const ProgressChannel& other) {
        if (this != &other) {
            std::vector<Entry> fresh;
            fresh.reserve(other.entries.size());
            for (const Entry& e : other.entries) {
                if (e.owner != nullptr && !OwnerGone(e)) {
                    fresh.push_back(e);
                }
            }
            Clear();
            entries.insert(entries.end(), fresh.begin(), fresh.end());
        }
        return *this;
    }

    template <typename Owner, typename Method>
    void Add(Owner* owner, Method method) {
        using Class = typename ProgressChannelDetail::MemberOf<Method>::Class;
        static_assert(std::is_base_of_v<Class, Owner>, "the method must belong to the owner's class");
        static_assert(std::is_invocable_v<Method, Class&, const Args&...>,
                      "a handler takes the channel's argument");
        static_assert(sizeof(Method) <= ProgressChannelDetail::MethodSize);
        if (owner == nullptr) {
            return;
        }
        Class* self = owner;
        if (invoking == 0) {
            DropDeadOwners();
        }
        Entry e;
        e.owner = self;
        e.call = &Call<Class, Method>;
        std::memcpy(e.method, &method, sizeof(Method));
        if constexpr (std::is_base_of_v<Object, Class>) {
            e.life = static_cast<const Object*>(self)->Life();
        }
        entries.push_back(std::move(e));
    }

    // Removes the latest added live entry equal to (owner, method); nothing when there is none.
    template <typename Owner, typename Method>
    void Remove(Owner* owner, Method method) {
        using Class = typename ProgressChannelDetail::MemberOf<Method>::Class;
        static_assert(std::is_base_of_v<Class, Owner>, "the method must belong to the owner's class");
        if (owner == nullptr) {
            return;
        }
        Class* self = owner;
        for (std::size_t i = entries.size(); i-- > 0;) {
            Entry& e = entries[i];
            if (e.owner != self || e.call != &Call<Class, Method> || OwnerGone(e)) {
                continue;
            }
            Method stored;
            std::memcpy(&stored, e.method, sizeof(Method));
            if (stored != method) {
                continue;
            }
            if (invoking > 0) {
                e.owner = nullptr;
                e.life.reset();
                dirty = true;
            } else {
                entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
            }
            return;
        }
    }

    void Invoke(const Args&... args) {
        const std::size_t count = entries.size();
        ++invoking;
        for (std::size_t i = 0; i < count && i < entries.size(); ++i) {
            // Read by value: a handler may add entries and so move the storage under us.
            const Entry& e = entries[i];
            if (e.owner == nullptr || OwnerGone(e)) {
                continue;
            }
            void* const owner = e.owner;
            const CallFn call = e.call;
            alignas(std::max_align_t) unsigned char method[ProgressChannelDetail::MethodSize];
            std::memcpy(method, e.method, sizeof(method));
            call(owner, method, args...);
        }
        if (--invoking == 0 && dirty) {
            Compact();
        }
    }

    void Clear() {
        if (invoking > 0) {
            for (Entry& e : entries) {
                e.owner = nullptr;
                e.life.reset();
            }
            dirty = true;
        } else {
            entries.clear();
        }
    }

    // Handlers that would be called by an invoke now.
    int Count() const {
        int n = 0;
        for (const Entry& e : entries) {
            if (e.owner != nullptr && !OwnerGone(e)) {
                ++n;
            }
        }
        return n;
    }
    bool Empty() const { return Count() == 0; }

    template <typename Owner, typename Method>
    bool Contains(Owner* owner, Method method) const {
        using Class = typename ProgressChannelDetail::MemberOf<Method>::Class;
        const Class* self = owner;
        for (const Entry& e : entries) {
            if (e.owner == self && e.call == &Call<Class, Method> && !OwnerGone(e)) {
                Method stored;
                std::memcpy(&stored, e.method, sizeof(Method));
                if (stored == method) {
                    return true;
                }
            }
        }
        return false;
    }

private:
    using CallFn = void (*)(void* owner, const unsigned char* method, const Args&... args);

    struct Entry {
        void* owner = nullptr;  // null once removed during an invoke
        CallFn call = nullptr;
        alignas(std::max_align_t) unsigned char method[ProgressChannelDetail::MethodSize] = {};
        std::shared_ptr<ObjectLife> life;  // set when the owner is a scene object or component
    };

    template <typename Class, typename Method>
    static void Call(void* owner, const unsigned char* method, const Args&... args) {
        Method m;
        std::memcpy(&m, method, sizeof(Method));
        (static_cast<Class*>(owner)->*m)(args...);
    }

    static bool OwnerGone(const Entry& e) { return e.life && e.life->ptr == nullptr; }

    // A destroyed owner that never removed its handler leaves an entry nobody can call; clear it
    // before a new owner at the same address could be mistaken for it.
    void DropDeadOwners() {
        for (Entry& e : entries) {
            if (OwnerGone(e)) {
                e.owner = nullptr;
                dirty = true;
            }
        }
        if (dirty) {
            Compact();
        }
    }

    void CopyLiveFrom(const ProgressChannel& other) {
        for (const Entry& e : other.entries) {
            if (e.owner != nullptr && !OwnerGone(e)) {
                entries.push_back(e);
            }
        }
    }

    void Compact() {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].owner != nullptr) {
                if (kept != i) {
                    entries[kept] = std::move(entries[i]);
                }
                ++kept;
            }
        }
        entries.resize(kept);
        dirty = false;
    }

    std::vector<Entry> entries;
    int invoking = 0;
    bool dirty = false;
};
