#pragma once

#include "engine/log/TypeNames.h"
#include "engine/log/Debug.h"
#include "engine/log/Format.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "game/progress/ProgressChannel.h"
#include "game/progress/ProgressValues.h"
#include "game/progress/SceneProgressBar.h"

// A fill bar in the scene's UI, driven by whoever owns the progress through the channels of its
// type T, never by reference. T is the concrete bar that derives from this class and names
// itself: `class GrowProgressBar : public SceneLineProgressBar<GrowProgressBar> {};`.
//
// The bar does nothing per frame; it works only when a channel calls it.
template <typename T>
class SceneLineProgressBar : public Component, public SceneProgressBar<T> {
public:
    // One set per bar type, alive for the whole run and shared by every scene. Whoever adds a
    // handler removes it when deactivated.
    static inline ProgressChannel<InitialData<T>> InitializeProgress;
    static inline ProgressChannel<UpdateData<T>> UpdateProgress;
    static inline ProgressChannel<OnFinishProgress<T>> OnProgressFinished;

    // Set in the scene.
    Ref<Image> progressBarImage;
    bool revert = false;

    const OnFinishProgress<T>& FinishProgress() const final { return finishProgress; }

    void Initialize(InitialData<T> initData) final {
        finishProgress = OnFinishProgress<T>{};
        LoadProgress(values, initData.MinValue, initData.MaxValue, initData.CurrentValue);
        Debug::Log(InitializedMessage(ShortTypeName<T>(), values, RevertVisual()));
        UpdateUI();
    }

    // The finish handlers run before the bar shows the new value.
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

    void UpdateUI() final {
        if (Image* image = progressBarImage.Get()) {
            image->SetFillAmount(CurrentVisualProgress());
        }
    }

    // Fires the type's finish channel once per initialisation. Finished is set only after every
    // finish handler has returned, so a handler that re-initialises this bar type still leaves
    // the bar marked finished.
    void CheckProgress() final {
        if (!ReachedEnd(values, ShortTypeName<T>())) {
            return;
        }
        Debug::Log(Format(values.decrease ? "Finish was triggered in {0} with CurrentProgress() == 0"
                                          : "Finish was triggered in {0} with CurrentProgress() == 1",
                          {ShortTypeName<T>()}));
        OnProgressFinished.Invoke(finishProgress);
        values.finished = true;
    }

    void SubscribeToNecessaryEvents() {
        InitializeProgress.Add(this, &SceneLineProgressBar::Initialize);
        UpdateProgress.Add(this, &SceneLineProgressBar::UpdateCurrentProgress);
    }

    // The progress as drawn: mirrored when `revert` is on. The finish test never uses it.
    float CurrentVisualProgress() const { return revert ? MirroredProgressOf(values) : CurrentProgress(); }

    void OnEnable() final { SubscribeToNecessaryEvents(); }
    void OnDisable() final {
        InitializeProgress.Remove(this, &SceneLineProgressBar::Initialize);
        UpdateProgress.Remove(this, &SceneLineProgressBar::UpdateCurrentProgress);
    }

private:
    ProgressValues values;
    OnFinishProgress<T> finishProgress;
};
