#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

// A level bar with a smooth fill, for trying the bar's look: key K adds half a bar over a second.
class ProgressBar : public Component {
public:
    void Start() override;
    void Update() override;

    // Set in the scene; the labels and the outline are only part of the look.
    Ref<Text> currentLevelText;
    Ref<Text> nextLevelText;
    Ref<Image> barOutline;
    Ref<Image> barFill;
    Ref<Image> circleCurrentLevel;
    Ref<Image> circleNextLevel;
    // The next-level circle's look while the bar is not full.
    std::string originCircleNext;

    int _level = 0;
    float _currentAmount = 0.0f;
    RoutineId _coroutine = 0;

private:
    // Adds `amount` percent of the bar in twenty steps, 0.05 s apart.
    Routine SmoothFillProgressBar(float amount);
};
