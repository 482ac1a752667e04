#pragma once

#include "core/events/IEventSubscriber.h"
#include "core/services/Service.h"

// Keeps the number of the level being played and turns the panels' continue and restart
// requests into scene loads.
class LevelManager : public Service, public EventAggregation::IEventSubscriber {
public:
    void RegisterService() override;
    void SubscribeToNecessaryEvents() override;

    void OnEnable() override;
    // Reads the level counter from the store.
    void Start() override;
    // The bus outlives the scene: take both listeners off it.
    void OnDestroy() override;

    int CurrentLevel() const { return currentLevel; }

    // Counts the level as passed, then loads the next game of the catalogue's circle
    // (NextGameInCircle): the games follow each other round, and the menu leads to the first.
    void LoadNextLevel();
    // Loads the active scene again; the level counter stays.
    void RestartLevel();
    // Adds one to the level counter and stores it.
    void UpdateCurrentLevel();

    // Replaced from the store before the first frame.
    int currentLevel = 1;
};
