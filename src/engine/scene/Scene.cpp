/*
 * Owns a scene's game objects and takes their components through Awake, OnEnable, Start, the
 * update handlers, OnDisable and OnDestroy. Activating an object collects its components, sorts
 * them by execution order and runs Awake and OnEnable; Start waits in a queue until
 * RunPendingStarts. Destroy only queues a handle: ProcessDestroys later runs the closing handlers,
 * and frees memory last so that raw pointers in the lists hold until then. The activationHold
 * counter delays activation while an object is being assembled.
 */
#include "engine/scene/Scene.h"

#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/HandlerGuard.h"
#include "engine/scene/SceneHost.h"
#include "engine/scene/SceneSystem.h"
#include "engine/time/Time.h"

#include <algorithm>

Scene::Scene(SceneHost& host, std::string name, int buildIndex)
    : owner(&host), sceneName(std::move(name)), index(buildIndex) {
    behaviours.reserve(1024);
    pendingStart.reserve(256);
    startScratch.reserve(256);
}

Scene::~Scene() {
    // From here on OnComponentAttached wakes nothing, so a component added by a closing handler
    // gets no Awake.
    tearingDown = true;
    if (isStarted) {
        for (GameObject* root : RootObjects()) {
            Deactivate(*root);
        }
        // Runs after every root was deactivated, so OnDisable handlers come before the first
        // OnDestroy. Components that never had Awake get no OnDestroy.
        for (auto& obj : objects) {
            for (auto& c : obj->componentList) {
                if (c->created && !c->destroyed) {
                    c->destroyed = true;
                    Component& comp = *c;
                    GuardHandler(comp, "OnDestroy", [&comp] { comp.OnDestroy(); });
                }
            }
        }
    }
    behaviours.clear();
    pendingStart.clear();
    // Free children before parents is not needed: objects do not own each other.
    objects.clear();
    // Popped one at a time because clear() does not promise the last-to-first order the systems
    // need.
    while (!systems.empty()) {
        systems.pop_back();
    }
}

GameObject& Scene::CreateGameObject(std::string objectName, Transform* parent) {
    auto obj = std::make_unique<GameObject>(*this, std::move(objectName));
    ++objectsEverCreated;
    GameObject& g = *obj;
    objects.push_back(std::move(obj));
    ++activationHold;  // the transform alone must not activate anything
    g.AddComponent<Transform>();
    --activationHold;
    // The link is written directly, not through SetParent, so the local placement stays as it is
    // and no activation is tried before the checks below.
    if (parent != nullptr) {
        g.transformC->parentT = parent;
        g.transformC->Touch();
        parent->childList.push_back(g.transformC);
    }
    g.RefreshHierarchyActive();
    if (isStarted && activationHold == 0 && g.hierarchyActive) {
        Activate(g);
    }
    return g;
}

// The hold keeps components added by the builder asleep until the whole copy stands. An
// Instantiate inside the builder sees the count above zero and leaves activation to the outermost
// call, whose Activate walks the children too.
GameObject& Scene::Instantiate(const Prefab& prefab, Transform* parent) {
    ++activationHold;
    GameObject& g = CreateGameObject(prefab.name, parent);
    if (prefab.build) {
        prefab.build(g);
    }
    --activationHold;
    g.RefreshHierarchyActive();
    if (isStarted && activationHold == 0 && g.hierarchyActive) {
        Activate(g);
    }
    return g;
}

GameObject& Scene::Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                               Transform* parent) {
    ++activationHold;
    GameObject& g = CreateGameObject(prefab.name, parent);
    if (prefab.build) {
        prefab.build(g);
    }
    // World placement is set after the builder, replacing what it gave the root, and before
    // Activate, so Awake already sees the final position and rotation.
    g.transform().SetPosition(position);
    g.transform().SetRotation(rotation);
    --activationHold;
    g.RefreshHierarchyActive();
    if (isStarted && activationHold == 0 && g.hierarchyActive) {
        Activate(g);
    }
    return g;
}

// A time of -1 marks an entry due at the next ProcessDestroys; with a delay of 2.5 at game time 10
// it is due at 12.5. The handle reads as absent if the target is freed earlier, and the entry then
// does nothing.
void Scene::Destroy(GameObject& object, float delay) {
    const double at = Time::timeAsDouble() + (delay > 0.0f ? delay : 0.0f);
    destroyQueue.push_back({Ref<GameObject>(object), Ref<Component>(), delay > 0.0f ? at : -1.0});
}

void Scene::Destroy(Component& component, float delay) {
    const double at = Time::timeAsDouble() + (delay > 0.0f ? delay : 0.0f);
    destroyQueue.push_back({Ref<GameObject>(), Ref<Component>(component), delay > 0.0f ? at : -1.0});
}

// Scans every object and builds a new list on each call, so callers may create or destroy objects
// while walking the result.
std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& o : objects) {
        if (o->transformC->parent() == nullptr && !o->pendingDestroy) {
            roots.push_back(o.get());
        }
    }
    return roots;
}

namespace {
// An inactive object hides its whole subtree. A parent is tested before its children, and the
// first match ends the search.
GameObject* FindIn(GameObject& g, std::string_view name) {
    if (!g.activeInHierarchy()) {
        return nullptr;
    }
    if (g.name == name) {
        return &g;
    }
    for (Transform* c : g.transform().children()) {
        if (GameObject* f = FindIn(c->gameObject(), name)) {
            return f;
        }
    }
    return nullptr;
}
}  // namespace

GameObject* Scene::Find(std::string_view objectName) const {
    for (GameObject* root : RootObjects()) {
        if (GameObject* f = FindIn(*root, objectName)) {
            return f;
        }
    }
    return nullptr;
}

// While a hold is on or the owner is inactive, the component is only listed here; a later Activate
// collects it.
void Scene::OnComponentAttached(Component& c) {
    if (c.frameHandlers) {
        behaviours.push_back(&c);
    }
    if (isStarted && activationHold == 0 && !tearingDown && c.owner->hierarchyActive) {
        std::vector<Component*> one{&c};
        CreateAndEnable(one);
    }
}

void Scene::StartScene() {
    // Set before any handler runs, so that objects created from Awake or OnEnable activate
    // themselves. Those handlers are not in the list gathered below.
    isStarted = true;
    std::vector<Component*> list;
    for (GameObject* root : RootObjects()) {
        root->RefreshHierarchyActive();
        CollectActivating(*root, list);
    }
    // One list for all roots makes execution order hold across the scene, not just within each
    // object.
    CreateAndEnable(list);
}

void Scene::CollectActivating(GameObject& g, std::vector<Component*>& out) {
    if (!g.hierarchyActive) {
        return;
    }
    for (auto& c : g.componentList) {
        // A component switched off is still collected until it has been created, because Awake
        // runs even when disabled. After that it is taken only if switched on and not already
        // enabled.
        if (!c->destroyed && !c->enabledNow && (c->isEnabled || !c->created)) {
            out.push_back(c.get());
        }
    }
    for (Transform* child : g.transformC->children()) {
        CollectActivating(child->gameObject(), out);
    }
}

// Goes by enabledNow and not by the hierarchy flag, which has already dropped when SetParent calls
// Deactivate.
void Scene::CollectDeactivating(GameObject& g, std::vector<Component*>& out) {
    for (auto& c : g.componentList) {
        if (c->enabledNow) {
            out.push_back(c.get());
        }
    }
    for (Transform* child : g.transformC->children()) {
        CollectDeactivating(child->gameObject(), out);
    }
}

void Scene::CreateAndEnable(std::vector<Component*>& list) {
    // Stable insertion sort: lists are short and nearly sorted, and std::stable_sort's buffer
    // would be a heap allocation on every pooled hand-out.
    for (size_t i = 1; i < list.size(); ++i) {
        Component* c = list[i];
        const int order = c->ExecutionOrder();
        size_t j = i;
        while (j > 0 && list[j - 1]->ExecutionOrder() > order) {
            list[j] = list[j - 1];
            --j;
        }
        list[j] = c;
    }
    // Awake finishes for the whole list before the first OnEnable, so OnEnable can rely on its
    // neighbours being awake. Conditions are tested again at each step, since an earlier handler
    // may have destroyed, disabled or already woken a later component.
    for (Component* c : list) {
        if (!c->created && !c->destroyed && c->owner->hierarchyActive) {
            c->created = true;
            GuardHandler(*c, "Awake", [c] { c->Awake(); });
        }
    }
    for (Component* c : list) {
        if (c->created && !c->destroyed && c->isEnabled && !c->enabledNow && c->owner->hierarchyActive) {
            c->enabledNow = true;
            GuardHandler(*c, "OnEnable", [c] { c->OnEnable(); });
            // A component switched off and on again before its Start is still queued, and must not
            // be queued twice.
            if (!c->started && std::find(pendingStart.begin(), pendingStart.end(), c) == pendingStart.end()) {
                pendingStart.push_back(c);
            }
        }
    }
}

// Activation can nest (a handler activates another object), so each depth gets its own list;
// the lists keep their capacity, and a warmed-up pool hands out objects without allocating.
std::vector<Component*>& Scene::AcquireScratch() {
    if (scratchDepth == scratchLists.size()) {
        scratchLists.emplace_back();
        scratchLists.back().reserve(64);
    }
    auto& list = scratchLists[scratchDepth++];
    list.clear();
    return list;
}

// Lists are given back in reverse order of taking; only the depth drops, so the vector and its
// capacity remain for the next use.
void Scene::ReleaseScratch() { --scratchDepth; }

void Scene::Activate(GameObject& root) {
    std::vector<Component*>& list = AcquireScratch();
    CollectActivating(root, list);
    CreateAndEnable(list);
    ReleaseScratch();
}

void Scene::Deactivate(GameObject& root) {
    std::vector<Component*>& list = AcquireScratch();
    CollectDeactivating(root, list);
    for (Component* c : list) {
        // An earlier OnDisable in this loop may have disabled this component through a nested
        // call. Lowering the flag before the handler keeps OnDisable from running twice.
        if (!c->enabledNow) {
            continue;
        }
        c->enabledNow = false;
        owner->routines().StopAll(c);
        GuardHandler(*c, "OnDisable", [c] { c->OnDisable(); });
    }
    ReleaseScratch();
}

void Scene::RunPendingStarts() {
    if (pendingStart.empty()) {
        return;
    }
    // Start handlers may queue more components; the swap sends those to the other list, where they
    // wait for the next call. Both vectors keep their capacity.
    startScratch.swap(pendingStart);
    pendingStart.clear();
    for (Component* c : startScratch) {
        if (c->destroyed || c->started) {
            continue;
        }
        // A component that is inactive now leaves the queue without Start; CreateAndEnable queues
        // it again when it is next enabled.
        if (c->isActiveAndEnabled()) {
            c->started = true;
            GuardHandler(*c, "Start", [c] { c->Start(); });
        }
    }
    startScratch.clear();
}

void Scene::CallFixedUpdates() {
    // The count is fixed up front, so components added by a handler wait for the next call.
    // Indexing stays valid when such an addition makes the vector reallocate.
    const size_t n = behaviours.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = behaviours[i];
        if (c != nullptr && c->started && c->enabledNow && c->isEnabled && !c->destroyed) {
            GuardHandler(*c, "FixedUpdate", [c] { c->FixedUpdate(); });
        }
    }
}

void Scene::CallUpdates() {
    const size_t n = behaviours.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = behaviours[i];
        // Requiring started means no Update comes before Start, and the other flags are read per
        // component because an earlier handler may have changed them.
        if (c != nullptr && c->started && c->enabledNow && c->isEnabled && !c->destroyed) {
            GuardHandler(*c, "Update", [c] { c->Update(); });
        }
    }
}

// Reads flags through the pointers, so it has to run before the components are freed.
void Scene::SweepUpdateList() {
    behaviours.erase(std::remove_if(behaviours.begin(), behaviours.end(),
                                    [](const Component* c) { return c == nullptr || c->destroyed; }),
                     behaviours.end());
    pendingStart.erase(std::remove_if(pendingStart.begin(), pendingStart.end(),
                                      [](const Component* c) { return c->destroyed; }),
                       pendingStart.end());
}

namespace {
// Takes a snapshot, parents before children, so OnDestroy handlers that change child lists do not
// disturb DestroyNow's loop.
void MarkSubtree(GameObject& g, std::vector<GameObject*>& out) {
    out.push_back(&g);
    for (Transform* c : g.transform().children()) {
        MarkSubtree(c->gameObject(), out);
    }
}
}  // namespace

// Marks and unlinks but frees nothing. A second request for the same object, or for a child
// already marked with its parent, stops at the first check.
void Scene::DestroyNow(GameObject& object) {
    if (object.pendingDestroy) {
        return;
    }
    Deactivate(object);
    std::vector<GameObject*> subtree;
    MarkSubtree(object, subtree);
    for (GameObject* g : subtree) {
        g->pendingDestroy = true;
        for (auto& c : g->componentList) {
            if (c->destroyed) {
                continue;
            }
            owner->routines().StopAll(c.get());
            c->destroyed = true;
            if (c->created) {
                Component& comp = *c;
                GuardHandler(comp, "OnDestroy", [&comp] { comp.OnDestroy(); });
            }
        }
    }
    // Only the top of the subtree is unlinked, as its descendants go with it. The first Touch must
    // come while parentT is set, since it walks up that chain to update the old ancestors.
    if (Transform* p = object.transformC->parent()) {
        object.transformC->Touch();  // for the parent it leaves
        auto& siblings = p->childList;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), object.transformC), siblings.end());
        object.transformC->parentT = nullptr;
        object.transformC->Touch();
    }
    behavioursDirty = true;
}

void Scene::DestroyComponentNow(Component& c) {
    // A transform cannot be removed alone: the scene reads transformC of each object without a
    // check.
    if (c.destroyed || dynamic_cast<Transform*>(&c) != nullptr) {
        return;
    }
    if (c.enabledNow) {
        c.enabledNow = false;
        owner->routines().StopAll(&c);
        GuardHandler(c, "OnDisable", [&c] { c.OnDisable(); });
    }
    // Also covers a component that was not enabled, and routines its OnDisable may have started.
    owner->routines().StopAll(&c);
    c.destroyed = true;
    if (c.created) {
        GuardHandler(c, "OnDestroy", [&c] { c.OnDestroy(); });
    }
    lostComponents.push_back(&c.gameObject());
    behavioursDirty = true;
}

void Scene::ProcessDestroys(double now, bool everything) {
    // Starts from the dirty flag so that marks left by an earlier direct call are still swept.
    // With nothing due and nothing dirty, the call ends without allocating.
    bool anyDue = behavioursDirty;
    for (const auto& d : destroyQueue) {
        if (everything || d.at < 0.0 || d.at <= now + 1e-9) {
            anyDue = true;
            break;
        }
    }
    if (!anyDue) {
        return;
    }
    // Due entries out, later ones kept; handlers run here may queue more destroys.
    size_t guard = 0;
    bool any = true;
    // Each pass takes what the previous one's handlers queued, so a chain of destroys ends in one
    // call. Eight passes is the limit; what the eighth queues stays for the next call, so handlers
    // that keep queueing cannot loop forever.
    while (any && guard++ < 8) {
        any = false;
        // Moved, not copied: each entry holds two handles.
        std::vector<PendingDestroy> due;
        auto kept = destroyQueue.begin();
        for (auto it = destroyQueue.begin(); it != destroyQueue.end(); ++it) {
            // An entry for 12.5 is due at 12.5 but not at 12.4; the tiny margin absorbs rounding
            // in the summed time.
            if (everything || it->at < 0.0 || it->at <= now + 1e-9) {
                due.push_back(std::move(*it));
            } else {
                // Kept entries slide down over the gaps in their old order; the test avoids moving
                // an entry onto itself.
                if (kept != it) {
                    *kept = std::move(*it);
                }
                ++kept;
            }
        }
        // The queue is settled before handlers run, because their Destroy calls append to it and
        // would invalidate the iterators.
        destroyQueue.erase(kept, destroyQueue.end());
        for (auto& d : due) {
            any = true;
            if (GameObject* g = d.object.Get()) {
                DestroyNow(*g);
            } else if (Component* c = d.component.Get()) {
                DestroyComponentNow(*c);
            }
        }
    }
    if (!behavioursDirty) {
        return;
    }
    // Drops the raw pointers before the memory behind them goes.
    SweepUpdateList();
    // Free the memory of destroyed components, then of destroyed objects.
    std::sort(lostComponents.begin(), lostComponents.end());
    // An object that lost several components is listed several times; sorting brings repeats
    // together so each is swept once.
    lostComponents.erase(std::unique(lostComponents.begin(), lostComponents.end()), lostComponents.end());
    for (GameObject* o : lostComponents) {
        if (o->pendingDestroy) {
            continue;  // goes as a whole
        }
        auto& list = o->componentList;
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [o](const std::unique_ptr<Component>& c) {
                                      const bool freed = c->destroyed && dynamic_cast<Transform*>(c.get()) == nullptr;
                                      // The listener count falls when the component is freed, not
                                      // when it is marked, and listenerChanges moves with it.
                                      if (freed && c->contactHandlers) {
                                          --o->contactListeners;
                                          ++GameObject::listenerChanges;
                                      }
                                      return freed;
                                  }),
                   list.end());
    }
    lostComponents.clear();
    // Comes last because the loop above still reads pendingDestroy through pointers to these
    // objects.
    objects.erase(std::remove_if(objects.begin(), objects.end(),
                                 [](const std::unique_ptr<GameObject>& o) { return o->pendingDestroy; }),
                  objects.end());
    behavioursDirty = false;
}
