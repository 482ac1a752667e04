/*
 * Fills a name-to-service table when the scene starts and answers lookups from it. Awake has each
 * found service register itself, which ends in RegisterEntry, while Get casts what Lookup returns.
 */
#include "core/services/ServiceLocator.h"

#include "core/services/Service.h"
#include "engine/log/Debug.h"
#include "engine/scene/Scene.h"

void ServiceLocator::Awake() {
    // The order the scene returns them decides which of two same-named services wins.
    for (Service* service : scene().FindObjectsOfType<Service>()) {
        service->RegisterService();
    }
}

void ServiceLocator::RegisterEntry(const std::string& shortName, IService* service, Component* component) {
    // An entry whose component was destroyed still counts, so a replacement is refused until the
    // name is unregistered.
    if (services.count(shortName) != 0) {
        Debug::LogError("Attempted to register service of type " + shortName + " which is already registered with the " +
                        TypeName() + ".");
        return;
    }
    Debug::LogWarning("<color=green> Added new service : " + shortName + " </color>");
    // The flag is kept apart because a destroyed component's handle tests empty, just like that of
    // a service that never was a component.
    services.emplace(shortName, Entry{service, Ref<Component>(component), component != nullptr});
}

IService& ServiceLocator::Lookup(const std::string& shortName) {
    const auto it = services.find(shortName);
    if (it == services.end()) {
        Debug::LogError(shortName + " not registered with " + TypeName());
        throw InvalidOperationError(shortName + " not registered with " + TypeName());
    }
    Debug::LogWarning("<color=red> " + shortName + " has been requested from ServiceLocator. </color>");
    const Entry& entry = it->second;
    // Services that are not components skip this test, so they must outlive their entry.
    if (entry.isComponent && !entry.component) {
        throw MissingReferenceError("The service " + shortName + " has been destroyed");
    }
    return *entry.service;
}

void ServiceLocator::UnregisterEntry(const std::string& shortName) {
    if (services.erase(shortName) == 0) {
        Debug::LogError("Attempted to unregister service of type " + shortName + " which is not registered with the " +
                        TypeName() + ".");
    }
}
