#pragma once

#include "engine/audio/Tune.h"

#include <initializer_list>
#include <utility>
#include <vector>

// What the game's tunes are written with: General MIDI instruments, the drum kit's keys and a
// few helpers that turn short lists into notes.

inline constexpr int Marimba = 12, Xylophone = 13, AcousticBass = 32, Pizzicato = 45, Flute = 73, Banjo = 105,
                     Kalimba = 108, NylonGuitar = 24, Accordion = 21;
inline constexpr int Kick = 36, Snare = 38, HiHat = 42, Shaker = 70, Woodblock = 76;
inline constexpr int Drums = 9;

// Where a game's tune sits: a step under its effects (Tune::level).
inline constexpr float GameLevel = 0.48f;

// A melody from a string of (key, beats) pairs, one after the other; key 0 is a rest.
std::vector<TuneNote> Line(std::initializer_list<std::pair<int, float>> notes, int velocity = 80);

// Root notes of a chord progression, one chord per bar of 4 beats, played on beats 1 and 3.
std::vector<TuneNote> Bass(std::initializer_list<int> roots, int velocity = 85);

// One drum pattern of a bar repeated `bars` times: keys at eighth-note steps, 0 for none.
std::vector<TuneNote> Beat(int bars, std::initializer_list<int> eighths, int velocity = 60);
