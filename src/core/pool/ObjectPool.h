#pragma once

#include "core/pool/Pool.h"
#include "core/services/Service.h"

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

// Named pools of reusable objects. A request on an empty pool makes a new copy of its template
// (with a PooledObject naming the pool); a returned object is deactivated and parked on its
// pool's stack. Once every pool has grown to its working size, a request plus a return only
// activate and deactivate objects and allocate nothing.
//
//   GameObject& text = objectPool->GetObject("DamageText");  ...  objectPool->ReturnObject(text);
//
// An unknown name or tag logs an error and throws InvalidOperationError.
class ObjectPool : public Service {
public:
    std::vector<Pool> pools;

    void Awake() override;
    void RegisterService() override;

    GameObject& GetObject(const std::string& name);
    // Returning an object already parked does not park it twice.
    void ReturnObject(GameObject& toReturn);

private:
    void InitializePooler();

    std::unordered_map<std::string, std::size_t> poolDictionary;  // poolTag -> index in pools
};
