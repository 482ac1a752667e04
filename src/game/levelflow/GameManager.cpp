/*
 * Publishes the caption in OnLoadScene, at once or from a routine that waits for `holdStart` to
 * answer false.
 */
#include "game/levelflow/GameManager.h"

#include "core/events/EventAggregator.h"
#include "core/events/Events.h"

void GameManager::Start() {
    if (holdStart && holdStart()) {
        StartRoutine(OpenLevelWhenFree());
        return;
    }
    OpenLevel();
}

void GameManager::OpenLevel() {
    OnLoadScene loadScene;
    loadScene.startText = startText;
    EventAggregation::EventAggregator::Publish(loadScene);
}

Routine GameManager::OpenLevelWhenFree() {
    // The routine starts only with `holdStart` set, so it must stay set until the wait ends.
    co_await WaitUntil{[this] { return !holdStart(); }};
    OpenLevel();
}
