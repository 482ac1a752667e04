#include "game/sheepshave/ShaveController.h"

#include "core/events/Events.h"
#include "engine/animation/Tween.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"

namespace {
constexpr float WalkSeconds = 1.0f;
}  // namespace

void ShaveController::RegisterService() { ServiceLocator::Instance().Register<ShaveController>(this); }

void ShaveController::SubscribeToNecessaryEvents() {
    StageBar::OnProgressFinished.Add(this, &ShaveController::StageBarFinished);
}

void ShaveController::OnEnable() { SubscribeToNecessaryEvents(); }

void ShaveController::OnDisable() { StageBar::OnProgressFinished.Remove(this, &ShaveController::StageBarFinished); }

void ShaveController::Start() { InitializeStageBar(); }

void ShaveController::InitializeStageBar() {
    stageInitial.MinValue = 0.0f;
    stageInitial.CurrentValue = 0.0f;
    // Truncated, so the highest count comes up only when the draw is exactly stageCount.y.
    maxSheepCountOnLevel = static_cast<int>(Random::Range(stageCount.x, stageCount.y));
    stageInitial.MaxValue = static_cast<float>(maxSheepCountOnLevel);
    StageBar::InitializeProgress.Invoke(stageInitial);
}

GameObject* ShaveController::GetNextSheep() {
    StartRoutine(RemoveCurrentSheep());
    UpdateStageBar();
    InstantiateNewSheep();
    return currentSheep.Get();
}

void ShaveController::UpdateStageBar() {
    // Still counts the sheep just shorn, so its point turns complete; the last one finishes the
    // bar, and with it the level, right here.
    stageUpdate.CurrentValue = static_cast<float>(currentShavedCount);
    StageBar::UpdateProgress.Invoke(stageUpdate);
}

void ShaveController::InstantiateNewSheep() {
    // Greater than, not greater or equal: after the last sheep of the level one more walks in
    // while the level ends.
    if (currentShavedCount > maxSheepCountOnLevel || !sheepPrefab) {
        return;
    }
    ++currentShavedCount;
    GameObject& sheep = scene().Instantiate(*sheepPrefab);
    currentSheep = sheep;
    if (spawnPoint) {
        sheep.transform().SetPosition(spawnPoint->position());
    }
    if (shavePoint) {
        Tweens::Move(sheep.transform(), shavePoint->position(), WalkSeconds);
    }
}

Routine ShaveController::RemoveCurrentSheep() {
    if (!currentSheep) {
        co_return;
    }
    const Ref<GameObject> sheep = currentSheep;
    // A sheep shorn while still walking in turns round at once: the later tween has the last word.
    if (donePoint) {
        Tweens::Move(sheep->transform(), donePoint->position(), WalkSeconds);
    }
    co_await WaitForSeconds{WalkSeconds};
    if (GameObject* gone = sheep.Get()) {
        scene().Destroy(*gone);
    }
}

void ShaveController::StageBarFinished(OnFinishProgress<SheepShaveStageBar> /*finished*/) { Finish(); }

void ShaveController::Finish() { Publish<OnFinish>(); }
