#pragma once

#include "core/events/IEventBase.h"
#include "core/events/IEventSubscriber.h"
#include "core/services/Service.h"
#include "core/services/ServiceRequester.h"
#include "game/levelflow/UIManager.h"
#include "engine/ui/Text.h"

// A score label that adds the points an OnAddingScore carries.
class ScoreManager : public Service, public ServiceRequester, public EventAggregation::IEventSubscriber {
public:
    void RegisterService() override;
    void CacheNecessaryService() override;
    void SubscribeToNecessaryEvents() override;
    void OnEnable() override;
    // Takes the score label of the UIManager.
    void Start() override;
    void OnDestroy() override;

    void AddScore(EventAggregation::IEventBase* eventBase);

    Ref<Text> scoreTM;
    int score = 0;
    Ref<UIManager> uiManager;

private:
    void UpdateScore();
};
