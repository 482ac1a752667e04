#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class Transform;

// The word that pops up over the axe when a strike misses the cut, so a miss reads as a miss
// and not as a strike the game forgot. On a UI label anchored at the canvas's bottom-left corner
// (its anchored position is a screen point); the label stays inactive between misses.
class MissMark : public Component {
public:
    void Show();
    void Update() override;

    // Set in the scene: what the word stands over, how high above it (screen pixels), how long.
    Ref<Transform> over;
    float lift = 170.0f;
    float seconds = 0.8f;

private:
    void Place();

    float shownFor = 0.0f;
};
