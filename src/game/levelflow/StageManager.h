#pragma once

#include "core/services/Service.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"

#include <string>
#include <vector>

// A row of stage circles that counts a level's points; the level is won when the last circle
// is filled. Each game derives its own manager and sets scoreToWin before the circles are made:
//
//   void FruitScoreManager::OnEnable() { scoreToWin = 8; StageManager::OnEnable(); ... }
//
// The base never registers itself. A subclass that hands AddScore to the bus names the base:
//   EventAggregator::Subscribe<OnDiskChopFinished>(static_cast<StageManager*>(this), &StageManager::AddScore);
class StageManager : public Service {
public:
    StageManager();

    // Makes a fresh row of scoreToWin circles and marks the current one. Every activation
    // makes a new row; the old circles stay under the panel.
    void OnEnable() override;

    // One point: fills the current circle and, with the last one, publishes OnFinish once.
    void AddScore();

    // Set in the scene.
    Ref<GameObject> stagePanel;
    PrefabRef stagePrefab;  // one circle: an Image and an Animator with the trigger "Animate"
    std::string stageCurrent;
    std::string stageComplete;

    std::vector<Ref<Image>> allStages;
    int animateHash = 0;
    int scoreToWin = 5;
    int currentScore = 0;

protected:
    void CreateEmptyCircles();
    void UpdateCurrentStage();
};
