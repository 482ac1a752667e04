/*
 * Publishes one OnLoadScene event carrying the scene's caption when the component starts.
 */
#include "levelflow/GameManager.h"

#include "core/events/EventAggregator.h"
#include "core/events/Events.h"

void GameManager::Start() {
    OnLoadScene loadScene;
    loadScene.startText = startText;
    EventAggregation::EventAggregator::Publish(loadScene);
}
