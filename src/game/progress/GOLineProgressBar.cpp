/*
 * Loads values into a fill bar and redraws it, leaving the arithmetic and the finish test to the
 * shared ProgressValues functions. An update stores the value, runs the finish test and its
 * handlers, then draws.
 */
#include "game/progress/GOLineProgressBar.h"

#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"

void GOLineProgressBar::Initialize(float minValue, float maxValue, float currentValue) {
    LoadProgress(values, minValue, maxValue, currentValue);
    Debug::Log(InitializedMessage(gameObject().name, values, RevertVisual()));
    UpdateUI();
}

void GOLineProgressBar::UpdateCurrentProgress(float currentValue) {
    values.currentValue = currentValue;
    CheckProgress();
    UpdateUI();
}

void GOLineProgressBar::UpdateUI() {
    if (Image* image = progressBarImage.Get()) {
        image->SetFillAmount(CurrentVisualProgress());
    }
}

void GOLineProgressBar::CheckProgress() {
    if (!ReachedEnd(values, gameObject().name)) {
        return;
    }
    Debug::Log("Finish was triggered in " + gameObject().name +
               (values.decrease ? " with CurrentProgress() == 0" : " with CurrentProgress() == 1"));
    // The bar is marked finished after the handlers return, so one that calls Initialize still
    // leaves it finished.
    onProgressFinished.Invoke();
    values.finished = true;
}
