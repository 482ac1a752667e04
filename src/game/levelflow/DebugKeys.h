#pragma once

struct OnGetStimulationText;

// The developer keys, read in this order each frame: A wins the level, S loses it, D (held)
// steps the level bar, W sends the next praise. `stimulationTypeCounter` is the last praise
// sent; `praise` is the one event object every praise is published with.
void PublishDebugKeyEvents(int& stimulationTypeCounter, OnGetStimulationText& praise);

// The praise after `counter`: Perfect, Insane, Good, Perfect, ... from the starting 1.
int NextStimulationType(int counter);
