#pragma once

#include "core/events/IEventBase.h"
#include "core/events/IEventSubscriber.h"
#include "core/services/ServiceRequester.h"
#include "game/levelflow/SceneObjectsManager.h"
#include "game/levelflow/StimulationText.h"
#include "game/levelflow/UIManager.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

// The level's visual answers: slides the main menu away when play starts, slides the win or
// lose panel in, plays confetti for a win, and pops up the praise word (with fireworks for
// "Insane").
class UIAnimationManager : public Component,
                           public ServiceRequester,
                           public EventAggregation::IEventSubscriber {
public:
    void CacheNecessaryService() override;
    void SubscribeToNecessaryEvents() override;
    void OnEnable() override;
    // Takes the effects from the SceneObjectsManager.
    void Start() override;

    // Shows `vfx` after `delay` seconds for `playTime` seconds (game time). Two of these on one
    // effect run side by side; the first to end switches it off.
    Routine PlayUIVFX(Ref<GameObject> vfx, float delay, float playTime);

    Ref<GameObject> confettiVFX;
    Ref<GameObject> fireworkVFX;
    Ref<StimulationText> stimulText;
    Ref<UIManager> uiManager;
    Ref<SceneObjectsManager> sceneObjectsManager;

private:
    void CacheVFX();
    void CloseMainMenu();
    void ShowWinPanel();
    void PlayConfetti();
    void SlideLosePanel();
    void ShowStimulationText(EventAggregation::IEventBase* eventBase);
};
