/*
 * Pressing K starts a routine that raises the bar's fill in small timed steps. Once the fill
 * counts as full, the next-level circle takes over the current circle's sprite.
 */
#include "game/levelflow/ProgressBar.h"

#include "engine/input/Input.h"
#include "engine/log/Debug.h"

namespace {
constexpr float FillPercent = 50.0f;
constexpr float FillSteps = 20.0f;
constexpr float FillStepSeconds = 0.05f;
// A fill this close to full counts as full.
constexpr float FullFill = 0.99f;
}  // namespace

void ProgressBar::Start() {
    _level = 0;
    _currentAmount = 0.0f;
    barFill->SetFillAmount(0.0f);
    circleNextLevel->sprite = originCircleNext;
}

void ProgressBar::Update() {
    if (Input::GetKeyDown(KeyCode::K)) {
        StartRoutine(SmoothFillProgressBar(FillPercent));
    }
}

Routine ProgressBar::SmoothFillProgressBar(float amount) {
    const float target = amount * 0.01f;
    // K passes 50 percent: the target is 0.5 and each step adds 0.025.
    const float step = target / FillSteps;
    float counted = 0.0f;
    while (counted <= target) {
        counted += step;
        barFill->SetFillAmount(barFill->fillAmount() + step);
        co_await WaitForSeconds{FillStepSeconds};
    }
    // The fill is read back from the image, not from this run's own count, so earlier presses
    // count towards a full bar.
    if (barFill->fillAmount() >= FullFill) {
        circleNextLevel->sprite = circleCurrentLevel->sprite;
    }
    Debug::Log("SmoothFillProgressBar is complete");
}
