/*
 * Counts points towards scoreToWin and mirrors the count in a row of circles. Enabling builds the
 * row and marks the current circle; after that each point raises the count, redraws the circles it
 * touches and plays a sound, and the last point also publishes OnFinish.
 */
#include "game/levelflow/StageManager.h"

#include "core/events/EventAggregator.h"
#include "core/events/Events.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/audio/Audio.h"
#include "engine/log/Debug.h"
#include "engine/scene/Scene.h"

#include <algorithm>

StageManager::StageManager() : animateHash(AnimatorHash("Animate")) {}

void StageManager::OnEnable() {
    CreateEmptyCircles();
    UpdateCurrentStage();
}

void StageManager::CreateEmptyCircles() {
    // A negative scoreToWin gives an empty row instead of a huge size after the cast.
    allStages.assign(static_cast<size_t>(std::max(scoreToWin, 0)), Ref<Image>());
    for (size_t i = 0; i < allStages.size(); ++i) {
        GameObject& circle = scene().Instantiate(*stagePrefab, &stagePanel->transform());
        allStages[i] = circle.GetComponent<Image>();
    }
}

void StageManager::UpdateCurrentStage() {
    if (allStages.empty()) {
        return;
    }
    if (currentScore == 0) {
        allStages.front()->sprite = stageCurrent;
        return;
    }
    // The circle just earned sits one below the count: at 1 of 5, circle 0 becomes complete and
    // circle 1 current.
    const Ref<Image>& filled = allStages.at(static_cast<size_t>(currentScore - 1));
    filled->sprite = stageComplete;
    if (Animator* animator = filled->gameObject().GetComponent<Animator>()) {
        animator->SetTrigger(animateHash);
    }
    // At the full count there is no next circle, and at() would throw.
    if (currentScore != scoreToWin) {
        allStages.at(static_cast<size_t>(currentScore))->sprite = stageCurrent;
    }
}

void StageManager::AddScore() {
    Debug::Log("<color=red>AddScore</color>");
    // Points after the win are dropped here, which keeps OnFinish from being published again.
    if (currentScore >= scoreToWin) {
        return;
    }
    currentScore += 1;
    UpdateCurrentStage();
    Audio::Play("stage");
    if (currentScore >= scoreToWin) {
        Debug::Log("<color=red>FINISH LEVEL!</color>");
        EventAggregation::EventAggregator::Publish<OnFinish>();
    }
}
