#pragma once

// Sheep shearing's tune, with its key and its level, under the scene "SheepShave".
void RegisterSheepShaveTune();
