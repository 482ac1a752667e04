#pragma once

#include "engine/log/TypeNames.h"
#include "engine/log/Debug.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <mutex>
#include <string>

namespace Singleton {

// A component of which a scene has one. Instance() hands out the loaded scene's component of
// type T, and makes one on a new object "[SINGLETON] <T>" when the scene has none. The stored
// instance is a weak handle: after its scene is gone the next call finds the new scene's one.
template <class T>
class Singleton : public Component {
public:
    static T& Instance() {
        const std::lock_guard<std::recursive_mutex> hold(Lock());
        if (!instance) {
            instance = FindInScene();
        }
        if (!instance) {
            const std::string& typeName = FullTypeName<T>();
            Debug::LogWarning("В сцене не найдено синглтона" + typeName + ", поэтому он был создан принудительно");
            GameObject& holder = Engine::Current().scene().CreateGameObject("[SINGLETON] " + typeName);
            // Adding runs T's creation handlers at once; an Instance() call made from inside
            // them takes the lock again and finds this component by search.
            T& created = holder.AddComponent<T>();
            if (!instance) {
                instance = &created;
            }
        }
        return *instance;
    }

private:
    static T* FindInScene() {
        if (!Engine::HasCurrent() || !Engine::Current().HasScene()) {
            return nullptr;
        }
        return Engine::Current().scene().FindObjectOfType<T>();
    }
    static std::recursive_mutex& Lock() {
        static std::recursive_mutex lock;
        return lock;
    }
    static inline Ref<T> instance;
};

}  // namespace Singleton
