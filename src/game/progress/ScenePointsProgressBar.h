#pragma once

#include "engine/log/TypeNames.h"
#include "engine/animation/Animator.h"
#include "engine/log/Debug.h"
#include "engine/log/Format.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/progress/ProgressChannel.h"
#include "game/progress/ProgressValues.h"
#include "game/progress/SceneProgressBar.h"

#include <algorithm>
#include <string>
#include <vector>

// A row of stage points in the scene's UI, one per stage: the stage in progress in the current
// look, finished stages in the complete look. Driven like the line bar, through the channels of
// its type T (its own set, apart from the line bar's): `class SheepShaveStageBar : public
// ScenePointsProgressBar<SheepShaveStageBar> {};`. Values are whole stage counts from 0.
//
// The bar does nothing per frame; it works only when a channel calls it.
template <typename T>
class ScenePointsProgressBar : public Component, public SceneProgressBar<T> {
public:
    static inline ProgressChannel<InitialData<T>> InitializeProgress;
    static inline ProgressChannel<UpdateData<T>> UpdateProgress;
    static inline ProgressChannel<OnFinishProgress<T>> OnProgressFinished;

    // Set in the scene.
    std::string currentStageSprite;
    std::string completeStageSprite;
    PrefabRef stagePointImagePrefab;  // a UI object with an Image (and an Animator when animated)
    Ref<GameObject> stagePointsParentPanel;
    bool Animate = false;
    bool revert = false;

    // The points of the latest initialisation, first stage first.
    const std::vector<Ref<Image>>& stagePoints() const { return points; }
    const int AnimationHash = Animator::StringToHash("StageComplete");

    const OnFinishProgress<T>& FinishProgress() const final { return finishProgress; }

    void Initialize(InitialData<T> initData) final {
        finishProgress = OnFinishProgress<T>{};
        LoadProgress(values, initData.MinValue, initData.MaxValue, initData.CurrentValue);
        Debug::Log(InitializedMessage(ShortTypeName<T>(), values, RevertVisual()));
        InitializeUI();
        UpdateUI();
    }

    // The finish handlers run before the last point turns complete.
    void UpdateCurrentProgress(UpdateData<T> progressData) final {
        values.currentValue = progressData.CurrentValue;
        CheckProgress();
        UpdateUI();
    }

    bool Finished() const final { return values.finished; }
    float MinValue() const final { return values.minValue; }
    float MaxValue() const final { return values.maxValue; }
    float CurrentValue() const final { return values.currentValue; }
    bool RevertVisual() const final { return revert; }
    bool Decrease() const final { return values.decrease; }

    float CurrentProgress() const final { return ProgressOf(values); }

    // Only the point of the latest completed stage and the one after it change.
    void UpdateUI() final {
        if (values.currentValue == 0.0f) {
            return;
        }
        const int completed = static_cast<int>(values.currentValue);
        if (Image* done = PointAt(completed - 1)) {
            done->sprite = completeStageSprite;
            if (Animate) {
                if (Animator* animator = done->gameObject().GetComponent<Animator>()) {
                    animator->Play(AnimationHash);
                }
            }
        }
        if (values.currentValue != values.maxValue) {
            if (Image* next = PointAt(completed)) {
                next->sprite = currentStageSprite;
            }
        }
    }

    // Fires the type's finish channel once per initialisation; Finished is set only after every
    // finish handler has returned.
    void CheckProgress() final {
        if (!ReachedEnd(values, ShortTypeName<T>())) {
            return;
        }
        Debug::Log(Format(values.decrease ? "Finish was triggered in {0} with CurrentProgress() <= 0"
                                          : "Finish was triggered in {0} with CurrentProgress() >= 1",
                          {ShortTypeName<T>()}));
        OnProgressFinished.Invoke(finishProgress);
        values.finished = true;
    }

    void SubscribeToNecessaryEvents() {
        InitializeProgress.Add(this, &ScenePointsProgressBar::Initialize);
        UpdateProgress.Add(this, &ScenePointsProgressBar::UpdateCurrentProgress);
    }

    void OnEnable() final { SubscribeToNecessaryEvents(); }
    void OnDisable() final {
        InitializeProgress.Remove(this, &ScenePointsProgressBar::Initialize);
        UpdateProgress.Remove(this, &ScenePointsProgressBar::UpdateCurrentProgress);
    }

protected:
    // One new point per stage under the panel, in creation order (the panel's layout places
    // them). Points of an earlier initialisation stay where they are; only the new row is driven.
    void InitializeUI() {
        points.clear();
        // A stage count that is not a whole number, negative or not a number makes no extra point.
        const int count = values.maxValue >= 1.0f ? static_cast<int>(std::min(values.maxValue, 1.0e6f)) : 0;
        GameObject* panel = stagePointsParentPanel.Get();
        if (stagePointImagePrefab) {
            points.reserve(static_cast<size_t>(count));
            for (int i = 0; i < count; ++i) {
                GameObject& point = scene().Instantiate(*stagePointImagePrefab, panel ? &panel->transform() : nullptr);
                points.emplace_back(point.GetComponent<Image>());
            }
        }
        if (RevertVisual()) {
            std::reverse(points.begin(), points.end());
        }
        if (Image* first = PointAt(0)) {
            first->sprite = currentStageSprite;
        }
    }

private:
    // Absent outside the row: values out of bounds change no point.
    Image* PointAt(int index) const {
        if (index < 0 || index >= static_cast<int>(points.size())) {
            return nullptr;
        }
        return points[static_cast<size_t>(index)].Get();
    }

    ProgressValues values;
    OnFinishProgress<T> finishProgress;
    std::vector<Ref<Image>> points;
};
