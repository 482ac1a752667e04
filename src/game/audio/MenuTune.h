#pragma once

// The menu's tune, with its key and its level, under the scene "Menu".
void RegisterMenuTune();
