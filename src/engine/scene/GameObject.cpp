/*
 * Attaches components and keeps the cached hierarchyActive flag in step with the tree, telling the
 * scene when this object's effective state flips. A Transform must be attached before SetActive is
 * used, since the refresh reads it unchecked.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Scene.h"

GameObject::GameObject(Scene& scene, std::string objectName) : name(std::move(objectName)), ownerScene(&scene) {}

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner = this;
    if (auto* t = dynamic_cast<Transform*>(&c)) {
        // The first Transform becomes the object's own; a later one is just another component.
        if (transformC == nullptr) {
            transformC = t;
        }
    }
    if (c.contactHandlers) {
        ++contactListeners;
        ++listenerChanges;
    }
    componentList.push_back(std::move(component));
    ownerScene->OnComponentAttached(c);
}

void GameObject::RefreshHierarchyActive() {
    const Transform* p = transformC->parent();
    // Reads the parent's cached flag, so parents are refreshed before children. An object with
    // selfActive true under an inactive parent gets false.
    hierarchyActive = selfActive && (p == nullptr || p->gameObject().hierarchyActive);
    for (Transform* child : transformC->children()) {
        child->gameObject().RefreshHierarchyActive();
    }
}

void GameObject::SetActive(bool value) {
    if (selfActive == value) {
        return;
    }
    selfActive = value;
    const bool was = hierarchyActive;
    RefreshHierarchyActive();
    if (!ownerScene->isStarted || ownerScene->activationHold > 0) {
        return;
    }
    // Under an inactive parent both values are false, so no handlers run.
    if (!was && hierarchyActive) {
        ownerScene->Activate(*this);
    } else if (was && !hierarchyActive) {
        ownerScene->Deactivate(*this);
    }
}
