#pragma once

#include "core/events/IEventSubscriber.h"
#include "core/services/Service.h"
#include "core/services/ServiceRequester.h"
#include "game/levelflow/LevelManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A level bar filled in equal steps; the level is won when it is full.
class LevelProgressBarManager : public Service,
                                public ServiceRequester,
                                public EventAggregation::IEventSubscriber {
public:
    void RegisterService() override;
    void CacheNecessaryService() override;
    void SubscribeToNecessaryEvents() override;
    void OnEnable() override;

    // Prepares the bar for `amount` steps. Until then a step adds nothing.
    void Init(float amount);
    // One step; a full bar publishes OnFinish, and again at every further step.
    void AddProgress();

    // Set in the scene.
    Ref<Text> currentLevel;
    Ref<Text> nextLevel;
    Ref<Image> progressLine;

    float allObjectsCount = 0.0f;
    float objectsFillAmount = 0.0f;
    Ref<LevelManager> levelManager;
};
