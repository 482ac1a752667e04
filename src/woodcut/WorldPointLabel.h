#pragma once

#include "platform/scene/Component.h"

// Shows a UI object at the screen point of a place in the world. Game code places the object by
// its Transform's position as if it stood in the world (the damage pop-up sits above the tree);
// every frame this puts its rectangle where the main camera sees that point, drifting upward
// while it is shown. The parent rectangle must cover the screen, anchored at the bottom left.
class WorldPointLabel : public Component {
public:
    void OnEnable() override;
    void Update() override;

    // Canvas units per second.
    float rise = 120.0f;

private:
    float shownFor = 0.0f;
};
