#pragma once

#include "core/events/EventAggregator.h"
#include "core/events/IEventPublisher.h"
#include "core/events/IEventSubscriber.h"
#include "core/services/Service.h"
#include "engine/routines/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "game/progress/InitialData.h"
#include "game/progress/OnFinishProgress.h"
#include "game/progress/UpdateData.h"
#include "game/sheepshave/SheepShaveStageBar.h"

// The queue of sheep of a level: draws how many there are, walks each one in from the spawn point
// to the shearing point and off to the done point, and counts them on the stage bar. When the
// stage bar is full the level is won.
class ShaveController : public Service,
                        public EventAggregation::IEventSubscriber,
                        public EventAggregation::IEventPublisherWithOutParams {
public:
    void RegisterService() override;
    // Listens for the stage bar's finish while active.
    void SubscribeToNecessaryEvents() override;
    // Publishes T without payload, announcing it on the log as a warning that names the event and
    // this controller.
    template <class T>
    void Publish() {
        EventAggregation::EventAggregator::PublishWithLog<T>(*this);
    }

    void OnEnable() override;
    void OnDisable() override;
    // Draws the level's number of sheep and lays out the stage bar.
    void Start() override;

    // Sends the current sheep off, counts it on the stage bar and brings in the next one, which it
    // returns (null only without a sheep template).
    GameObject* GetNextSheep();
    void Finish();

    // Set in the scene.
    Ref<Transform> spawnPoint;
    Ref<Transform> shavePoint;
    Ref<Transform> donePoint;
    PrefabRef sheepPrefab;
    Vector2 stageCount{3.0f, 5.0f};  // lowest (x) and highest (y) number of sheep in a level

    int maxSheepCountOnLevel = 0;
    int currentShavedCount = 0;  // sheep brought in so far
    Ref<GameObject> currentSheep;
    InitialData<SheepShaveStageBar> stageInitial;
    UpdateData<SheepShaveStageBar> stageUpdate;

private:
    using StageBar = ScenePointsProgressBar<SheepShaveStageBar>;

    void InitializeStageBar();
    void UpdateStageBar();
    void InstantiateNewSheep();
    Routine RemoveCurrentSheep();
    void StageBarFinished(OnFinishProgress<SheepShaveStageBar> finished);
};
