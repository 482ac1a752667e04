#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneSystem.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Engine;
class SceneHost;
class PhysicsWorld;
class AnimationSystem;
class UiSystem;

// One loaded scene: its objects, and the systems its engine gives it (physics world, animations,
// UI).
class Scene {
public:
    Scene(SceneHost& host, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return sceneName; }
    int buildIndex() const { return index; }
    bool started() const { return isStarted; }

    GameObject& CreateGameObject(std::string objectName, Transform* parent = nullptr);
    // A fresh copy of the template: under the parent at the template's own local placement.
    GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    GameObject& Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr);

    // At the end of the frame (or after `delay` seconds of game time).
    void Destroy(GameObject& object, float delay = 0.0f);
    void Destroy(Component& component, float delay = 0.0f);

    std::vector<GameObject*> RootObjects() const;
    // Depth-first over the roots, in creation order.
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (GameObject* root : RootObjects()) {
            if (T* t = root->GetComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (GameObject* root : RootObjects()) {
            auto part = root->GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), part.begin(), part.end());
        }
        return out;
    }
    GameObject* Find(std::string_view objectName) const;  // first active object with that name

    PhysicsWorld& physics() const { return *physicsWorld; }
    AnimationSystem& animation() const { return *animationSystem; }
    UiSystem& ui() const { return *uiSystem; }

    int ObjectCount() const { return static_cast<int>(objects.size()); }
    // Objects created so far in any scene: while it stays, no object has appeared anywhere.
    static std::uint64_t ObjectsEverCreated() { return objectsEverCreated; }

private:
    friend class Engine;
    friend class GameObject;
    friend class Component;
    friend class Transform;

    // Engine side.
    void StartScene();
    void OnComponentAttached(Component& c);
    void Activate(GameObject& root);
    void Deactivate(GameObject& root);
    void CollectActivating(GameObject& g, std::vector<Component*>& out);
    void CollectDeactivating(GameObject& g, std::vector<Component*>& out);
    void CreateAndEnable(std::vector<Component*>& list);
    void ProcessDestroys(double now, bool everything);
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    std::vector<Component*>& AcquireScratch();
    void ReleaseScratch();
    void RunPendingStarts();
    void CallFixedUpdates();
    void CallUpdates();
    void SweepUpdateList();

    // Held as the bases they are, so the scene needs to know none of them; the engine that loads
    // the scene gives them (AddSystem), and they go after the objects, last given first.
    template <typename T>
    T* AddSystem(std::unique_ptr<T> system) {
        T* given = system.get();
        systems.push_back(std::move(system));
        return given;
    }

    SceneHost* owner;
    std::string sceneName;
    int index;
    bool isStarted = false;
    bool tearingDown = false;
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<Component*> behaviours;      // every live component with a frame or step handler, in creation order
    std::vector<Component*> pendingStart;
    std::vector<Component*> startScratch;
    struct PendingDestroy {
        Ref<GameObject> object;
        Ref<Component> component;
        double at = 0.0;
    };
    std::vector<PendingDestroy> destroyQueue;
    bool behavioursDirty = false;
    inline static std::uint64_t objectsEverCreated = 0;  // main thread only, like the whole scene
    // Objects that lost a component while staying themselves: only their lists need sweeping.
    // Nothing is freed before that sweep, so the pointers hold until then.
    std::vector<GameObject*> lostComponents;
    std::deque<std::vector<Component*>> scratchLists;  // deque: growing keeps outer lists in place
    size_t scratchDepth = 0;
    std::vector<std::unique_ptr<SceneSystem>> systems;
    PhysicsWorld* physicsWorld = nullptr;
    AnimationSystem* animationSystem = nullptr;
    UiSystem* uiSystem = nullptr;
    int activationHold = 0;  // >0 while a template is being built: activate the copy whole
};
