#pragma once

// Fruit throwing's tune, with its key and its level, under the scene "DropIt".
void RegisterDropItTune();
