#pragma once

#include "core/services/ServiceRequester.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class Camera;
class GrowUIManager;

// While the pointer is held, the can jumps to the ground point under it, always at height 2.
// Where the pointer is over no ground, the can stays put.
class WaterCanMove : public Component, public ServiceRequester {
public:
    static constexpr float CanHeight = 2.0f;

    void OnEnable() override;
    void Update() override;
    void CacheNecessaryService() override;

    // Set in the scene.
    LayerMask groundLayer;
    Ref<Camera> camera;
    bool canMove = false;

private:
    Ref<GrowUIManager> growUIManager;
};
