#pragma once

#include "engine/audio/SoundBank.h"

#include <vector>

// Short helpers so each row of a game's sounds reads as its recipe.

Tone Note(Wave wave, float hz, float at, float seconds, float gain = 1.0f);
Tone Sweep(Wave wave, float fromHz, float toHz, float seconds, float gain = 1.0f, float lowpassHz = 0.0f);
Tone Hiss(float lowpassHz, float seconds, float gain, float at = 0.0f, float attack = 0.002f);

// A row that varies per play among `takes` takes (see SoundDef::variants).
SoundDef Varied(SoundDef def, int takes);
// A sting: in the key of the scene's tune, with the music stepping back under it.
SoundDef Sting(SoundDef def);
// Heard, not logged (SoundDef::logged).
SoundDef Unlogged(SoundDef def);

// A knock of wood: a short hollow mid tone and a crack of bright noise, the part of an impact
// a phone's speaker can still play (it has nothing under about 300 Hz).
std::vector<Tone> Knock(float hz, float seconds, float gain);
std::vector<Tone> Joined(std::vector<Tone> a, const std::vector<Tone>& b);

// Notes of the fanfare and captions: C major, 4th octave up.
inline constexpr float C5 = 523.25f, E5 = 659.25f, G5 = 783.99f, C6 = 1046.5f, A4 = 440.0f, F4 = 349.23f;
