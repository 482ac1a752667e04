#pragma once

// Wood cutting's sounds: the axe on the tree and on the disks, the swings, the misses and the upgrades.
void RegisterWoodCutSounds();
