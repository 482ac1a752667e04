#pragma once

#include "engine/log/TypeNames.h"
#include "core/services/IService.h"
#include "core/services/InvalidOperationError.h"
#include "core/services/Singleton.h"

#include <string>
#include <type_traits>
#include <unordered_map>

// The scene's registry of services, keyed by short class name (no namespace). It registers
// every Service on an active object when it is created, before any other component of the
// scene is activated; services activated later are not picked up.
//
//   void AttackBar::RegisterService() { ServiceLocator::Instance().Register<AttackBar>(this); }
//   void PlayerAxe::CacheNecessaryService() { attackBar = ServiceLocator::Instance().Get<AttackBar>(); }
class ServiceLocator : public Singleton::Singleton<ServiceLocator> {
public:
    // After the bus reset (-2000), before every game component.
    int ExecutionOrder() const override { return -1000; }
    void Awake() override;

    // A second service under a name in use is refused with an error line; the first stays.
    template <class T>
    void Register(T* service) {
        static_assert(std::is_base_of_v<IService, T>, "only services are registered");
        RegisterEntry(ShortTypeName<T>(), service, ComponentOf(service));
    }

    // Never null: a name that is not registered logs an error and throws InvalidOperationError.
    // Each successful call logs a warning line.
    template <class T>
    T* Get() {
        static_assert(std::is_base_of_v<IService, T>, "only services are registered");
        IService& entry = Lookup(ShortTypeName<T>());
        T* typed = dynamic_cast<T*>(&entry);
        if (typed == nullptr) {
            throw InvalidCastError("The service registered as " + ShortTypeName<T>() + " is not a " +
                                   FullTypeName<T>());
        }
        return typed;
    }

    template <class T>
    void Unregister() {
        UnregisterEntry(ShortTypeName<T>());
    }

    bool IsRegistered(const std::string& shortName) const { return services.count(shortName) != 0; }

private:
    struct Entry {
        IService* service = nullptr;
        // Set when the service is a component: a destroyed one must not be handed out.
        Ref<Component> component;
        bool isComponent = false;
    };

    template <class T>
    static Component* ComponentOf(T* service) {
        if constexpr (std::is_base_of_v<Component, T>) {
            return service;
        } else {
            return dynamic_cast<Component*>(service);
        }
    }
    void RegisterEntry(const std::string& shortName, IService* service, Component* component);
    IService& Lookup(const std::string& shortName);
    void UnregisterEntry(const std::string& shortName);

    std::unordered_map<std::string, Entry> services;
};
