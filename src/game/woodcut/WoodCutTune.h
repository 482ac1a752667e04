#pragma once

// Wood cutting's tune, with its key and its level, under the scene "WoodCut".
void RegisterWoodCutTune();
