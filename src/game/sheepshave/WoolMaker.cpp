/*
 * Drops a randomly chosen, lifted and scaled piece under the held pointer, at most one per physics
 * step. A step has to pass the button, timer, reference, ray and tag tests in turn. The timer
 * moves on before the later ones, so a step that hits nothing still uses up its turn.
 */
#include "game/sheepshave/WoolMaker.h"

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace {
constexpr float RayLength = 100.0f;
}  // namespace

void WoolMaker::FixedUpdate() {
    if (!Input::GetMouseButton(0)) {
        return;
    }
    if (!(Time::time() > timer)) {
        return;
    }
    // Added to the previous time, not to now: after a pause a piece goes down at every physics
    // step until the timer has caught up.
    timer += instStep;
    Camera* camera = cam.Get();
    GameObject* model = shave.Get();
    if (camera == nullptr || model == nullptr || wools.empty()) {
        return;
    }
    RaycastHit hit;
    if (!Physics::Raycast(camera->ScreenPointToRay(Input::mousePosition()), hit, RayLength)) {
        return;
    }
    // Wool under the pointer ends the step, so pieces do not pile up on one another.
    if (hit.collider->gameObject().CompareTag(woolTag)) {
        return;
    }
    const PrefabRef& variant = wools[static_cast<size_t>(Random::Range(0, static_cast<int>(wools.size())))];
    if (!variant) {
        return;
    }
    GameObject& piece = scene().Instantiate(*variant, &model->transform());
    piece.transform().SetPosition(hit.point + hit.normal * Random::Range(0.0f, height));
    const float s = Random::Range(scale.x, scale.y);
    // This is a local scale, so the model's own scale multiplies it.
    piece.transform().SetLocalScale({s, s, s});
}
