#pragma once

#include "core/events/IEventSubscriber.h"
#include "core/services/ServiceRequester.h"
#include "engine/routines/Routine.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/progress/OnFinishProgress.h"
#include "game/sheepshave/SheepShaveProgressBar.h"

#include <vector>

class Camera;
class Collider;
class Rigidbody;
class Shave;
class ShaveController;
class Transform;

// The shearing machine. While the level is in play it follows the pointer over the scene and cuts
// loose every wool piece within its radius; when the sheep's wool bar runs out it asks the queue
// for the next sheep.
class ShaveMachine : public Component, public ServiceRequester, public EventAggregation::IEventSubscriber {
public:
    void CacheNecessaryService() override;
    void SubscribeToNecessaryEvents() override;

    void OnEnable() override;
    void OnDisable() override;
    // Brings in the first sheep, game started or not: it walks in while the caption plays.
    void Start() override;
    void Update() override;

    // Set in the scene.
    Ref<Transform> shaveMachine;  // the visible machine
    float radius = 0.3f;
    LayerMask woolLayer;

    // The wool colliders found in the sphere in the latest frame.
    std::vector<Ref<Collider>> wools;
    Ref<Shave> currentSheep;
    Ref<ShaveController> shaveController;
    bool isGameStarted = false;
    int framesSinceCut = 1 << 20;  // the buzz sounds while wool was cut a moment ago

private:
    using WoolBar = SceneLineProgressBar<SheepShaveProgressBar>;

    void StartGame();
    void StopGame();
    void WoolBarFinished(OnFinishProgress<SheepShaveProgressBar> finished);
    void GetNextSheep();
    void TakeSheep(GameObject* sheep);
    void Deactivate();
    Routine SetConstraintsAfter(Ref<Rigidbody> rb, float delay);
    Camera* MainCamera();

    // Looking the main camera up walks the whole scene; it is kept until it stops being the one.
    Ref<Camera> mainCamera;
};
