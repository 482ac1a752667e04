#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class GameObject;

// After "Reset progress" the menu opens afresh; this short line there says the reset was done,
// so the empty coin count reads as the reset and not as lost progress.
class ResetNotice : public Component {
public:
    void Start() override;

    // Set in the scene: the banner, inactive unless a reset has just been made.
    Ref<GameObject> banner;
    float seconds = 2.5f;

private:
    Routine HideLater();
};
