#include "growit/WaterCanMove.h"

#include "growit/GrowUIManager.h"
#include "platform/camera/Camera.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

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
