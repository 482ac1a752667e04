/*
 * Hands out reusable objects by pool name and takes them back when they are returned. Awake builds
 * a table from tag to position in pools, and both requests and returns go through it, so pools
 * must not be reordered afterwards. A new copy gets a PooledObject carrying its tag, which is how
 * a return finds the right stack.
 */
#include "core/pool/ObjectPool.h"

#include "core/pool/PooledObject.h"
#include "core/services/InvalidOperationError.h"
#include "core/services/ServiceLocator.h"
#include "engine/log/Debug.h"
#include "engine/scene/Scene.h"

void ObjectPool::Awake() { InitializePooler(); }

void ObjectPool::RegisterService() { ServiceLocator::Instance().Register<ObjectPool>(this); }

void ObjectPool::InitializePooler() {
    poolDictionary.clear();
    for (std::size_t i = 0; i < pools.size(); ++i) {
        Pool& entry = pools[i];
        // Handles entered in the scene data are dropped too, so each pool starts with nothing
        // parked.
        entry.pool.clear();
        if (!poolDictionary.emplace(entry.poolTag, i).second) {
            // A scene set up with one tag twice: the pools before it stay usable.
            throw InvalidOperationError("An item with the same key has already been added. Key: " + entry.poolTag);
        }
    }
}

GameObject& ObjectPool::GetObject(const std::string& name) {
    const auto it = poolDictionary.find(name);
    if (it == poolDictionary.end()) {
        Debug::LogError("Threse is no pools with name " + name);
        throw InvalidOperationError("Threse is no pools with name " + name);
    }
    Pool& entry = pools[it->second];

    GameObject* handedOut = nullptr;
    // Pops until a live object turns up: with A, B, C parked and C destroyed, C is discarded and B
    // handed out.
    while (handedOut == nullptr && !entry.pool.empty()) {
        // An object destroyed while parked (by other code) is simply dropped.
        handedOut = entry.pool.back().Get();
        entry.pool.pop_back();
    }
    if (handedOut == nullptr) {
        GameObject& copy = scene().Instantiate(*entry.prefab, entry.parent.Get());
        PooledObject& pooled = copy.AddComponent<PooledObject>();
        pooled.pooler = this;
        pooled.poolTag = entry.poolTag;
        handedOut = &copy;
    }
    if (auto* pooled = handedOut->GetComponent<PooledObject>()) {
        // Cleared before activation, so a return made while the object wakes up is not taken for a
        // second one.
        pooled->parked = false;
    }
    handedOut->SetActive(true);
    return *handedOut;
}

void ObjectPool::ReturnObject(GameObject& toReturn) {
    auto* pooled = toReturn.GetComponent<PooledObject>();
    if (pooled == nullptr) {
        Debug::LogError(toReturn.name + " was not made by a pool and cannot be returned to one");
        throw InvalidOperationError(toReturn.name + " was not made by a pool");
    }
    const std::string& tag = pooled->poolTag;
    const auto it = poolDictionary.find(tag);
    if (it == poolDictionary.end()) {
        Debug::LogError("Threse is no pools with tag " + tag);
    }
    // Comes before the tag check takes effect, so an object with an unknown tag is still switched
    // off before the throw.
    toReturn.SetActive(false);
    if (it == poolDictionary.end()) {
        throw InvalidOperationError("Threse is no pools with tag " + tag);
    }
    // A second return of the same hand-out would let two later requests share one object.
    if (pooled->parked) {
        return;
    }
    pooled->parked = true;
    pools[it->second].pool.emplace_back(toReturn);
}
