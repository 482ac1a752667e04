#include "game/growit/WaterCanMove.h"

#include "game/growit/GrowUIManager.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

void WaterCanMove::OnEnable() {
    CacheNecessaryService();
    camera = scene().FindObjectOfType<Camera>();
    canMove = true;
}

void WaterCanMove::CacheNecessaryService() { growUIManager = ServiceLocator::Instance().Get<GrowUIManager>(); }

void WaterCanMove::Update() {
    if (!canMove || !Input::GetMouseButton(0) || !camera) {
        return;
    }
    const Ray ray = camera->ScreenPointToRay(Input::mousePosition());
    // The hit names colliders that may be gone by the next frame, so it lives only here.
    RaycastHit hit;
    if (Physics::Raycast(ray, hit, Physics::Infinity, groundLayer.value)) {
        transform().SetPosition({hit.point.x, CanHeight, hit.point.z});
    }
}
