#pragma once

#include "engine/scene/Component.h"

// Shows a UI object at the screen point of a place in the world. Game code places the object by
// its Transform's position as if it stood in the world (the damage pop-up sits above the tree);
// every frame this puts its rectangle where the main camera sees that point, drifting upward
// while it is shown. The parent rectangle must cover the screen, anchored at the bottom left.
//
// Quick hits bring a new pop-up to the same place while the last ones are still shown: a new
// label lifts those still out above itself, so no number is drawn over another.
class WorldPointLabel : public Component {
public:
    void OnEnable() override;
    void Update() override;

    // Canvas units per second.
    float rise = 120.0f;
    // Room kept between the bottoms of two labels shown at once, in canvas units; 0: the height
    // of the label's rectangle.
    float spacing = 0.0f;
    // How fast a lifted label moves up to its new place, canvas units per second.
    float liftSpeed = 1500.0f;

    // How far above its own point the label is shown now, besides its rise.
    float Lift() const { return lift; }

private:
    float Spacing() const;
    void LiftOthersAbove(float y);

    float shownFor = 0.0f;
    float lift = 0.0f;
    float targetLift = 0.0f;
    bool placed = false;
};
