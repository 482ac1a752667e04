#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class Scene;

// A node of the scene: a name, a tag, a layer, an active flag, a transform and components.
class GameObject : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() const { return *transformC; }
    Scene& scene() const { return *ownerScene; }

    bool activeSelf() const { return selfActive; }
    bool activeInHierarchy() const { return hierarchyActive; }
    // Activation runs the activated handlers of every component that becomes active (creating
    // those never created), deactivation the deactivated handlers, in object order.
    void SetActive(bool value);
    bool CompareTag(std::string_view t) const { return tag == t; }

    // Adds a component. In a running scene on an active object it is created and activated at once.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        ref.contactHandlers = OverridesContactHandlers<T>();
        ref.frameHandlers = OverridesFrameHandlers<T>();
        Attach(std::move(owned));
        return ref;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : componentList) {
            if (!c->destroyed) {
                if (auto* t = dynamic_cast<T*>(c.get())) {
                    return t;
                }
            }
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : componentList) {
            if (!c->destroyed) {
                if (auto* t = dynamic_cast<T*>(c.get())) {
                    out.push_back(t);
                }
            }
        }
        return out;
    }

    // Depth first, this object first.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !hierarchyActive) {
            return nullptr;
        }
        if (T* t = GetComponent<T>()) {
            return t;
        }
        for (Transform* child : transformC->children()) {
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }

    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g != nullptr;
             g = g->transformC->parent() ? &g->transformC->parent()->gameObject() : nullptr) {
            if (T* t = g->GetComponent<T>()) {
                return t;
            }
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return componentList; }
    // Whether any component here has a trigger or collision handler (destroyed ones may still
    // count until they are freed).
    bool HasContactListeners() const { return contactListeners > 0; }
    // Counts every component with contact handlers attached or freed anywhere, so that whoever
    // keeps contacts unreported can tell when to look again.
    static std::uint64_t ContactListenerChanges() { return listenerChanges; }

private:
    friend class Scene;
    friend class Transform;
    friend class Component;
    friend class Engine;

    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !hierarchyActive) {
            return;
        }
        for (const auto& c : componentList) {
            if (!c->destroyed) {
                if (auto* t = dynamic_cast<T*>(c.get())) {
                    out.push_back(t);
                }
            }
        }
        for (Transform* child : transformC->children()) {
            child->gameObject().CollectInChildren<T>(out, includeInactive);
        }
    }

    void Attach(std::unique_ptr<Component> component);
    void RefreshHierarchyActive();

    Scene* ownerScene;
    Transform* transformC = nullptr;
    std::vector<std::unique_ptr<Component>> componentList;
    int contactListeners = 0;  // components with contact handlers in the list
    inline static std::uint64_t listenerChanges = 0;
    bool selfActive = true;
    bool hierarchyActive = true;
    bool pendingDestroy = false;
};

template <typename T> T* Component::GetComponent() const { return owner->GetComponent<T>(); }
template <typename T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner->GetComponentInChildren<T>(includeInactive);
}
template <typename T> T* Component::GetComponentInParent() const { return owner->GetComponentInParent<T>(); }
template <typename T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner->GetComponentsInChildren<T>(includeInactive);
}
