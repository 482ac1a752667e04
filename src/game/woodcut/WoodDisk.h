#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <vector>

class ChopTrigger;

// One disk of the fallen trunk. Its direct children are the pieces (each with a rigid body,
// kinematic until the disk is cut through); its four chop triggers sit one level below them.
// Only one trigger is live at a time; each cut brings up another random one.
class WoodDisk : public Component {
public:
    // Called by a trigger of this disk at each cut.
    void CheckChopProgress();
    // Brings up a random uncut trigger after `delay` seconds of game time.
    void ActivateNextRandomTrigger(float delay);

    int ChoppedCount() const { return choppedCount; }

    // Set in the scene: exactly four triggers are expected; the next disk is empty on the last.
    std::vector<Ref<ChopTrigger>> chopTriggers;
    Ref<WoodDisk> nextDisk;

private:
    Routine DelayedActivateNextRandomTrigger(float delay);

    int choppedCount = 0;
};
