#pragma once

// Sheep shearing's sounds: the machine's buzz, the tufts coming off and the bleat of a shorn sheep.
void RegisterSheepShaveSounds();
