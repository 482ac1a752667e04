#pragma once

#include <memory>
#include <stdexcept>
#include <string>

class Object;

// Shared between an object and every handle to it; the object clears it when it dies, so a
// handle outliving its target reads as absent instead of dangling.
struct ObjectLife {
    Object* ptr = nullptr;
};

// Base of everything that lives in a scene and can be destroyed: game objects and components.
class Object {
public:
    Object() : life(std::make_shared<ObjectLife>(ObjectLife{this})) {}
    virtual ~Object() { life->ptr = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<ObjectLife>& Life() const { return life; }

private:
    std::shared_ptr<ObjectLife> life;
};

// Thrown when code reaches through a handle whose target is gone.
class MissingReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A safe weak handle: reads as absent once the target is destroyed.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : life(target ? static_cast<const Object*>(target)->Life() : nullptr) {}
    Ref(T& target) : life(static_cast<const Object&>(target).Life()) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return life && life->ptr ? static_cast<T*>(static_cast<Object*>(life->ptr)) : nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { life.reset(); }

private:
    T& Checked() const {
        T* p = Get();
        if (!p) {
            throw MissingReferenceError("The object you are trying to access has been destroyed or was never set");
        }
        return *p;
    }
    std::shared_ptr<ObjectLife> life;
};
