#pragma once

#include <string>
#include <vector>

// A short music loop as notes, General MIDI style: the game's tunes are written as data
// (registered by the menu and each game: src/game/audio/Tunes.h) and played through FluidSynth
// (MusicRenderer).
struct TuneNote {
    float beat = 0.0f;    // start, in beats from the top of the loop
    float beats = 1.0f;   // length
    int key = 60;         // MIDI key, 60 = middle C
    int velocity = 90;
};

struct TunePart {
    int channel = 0;      // 9 is the drum kit
    int program = 0;      // General MIDI instrument
    int volume = 100;     // channel volume, 0..127
    std::vector<TuneNote> notes;
};

struct Tune {
    std::string name;
    float bpm = 120.0f;
    int beats = 16;       // the loop's length; notes ringing past it spill into the next round
    std::vector<TunePart> parts;
    int key = 0;          // its key, semitones above C: the win and lose stings are played in it
    // Where it sits in the mix, as a gain on a loop made to MusicRenderer::TuneLoudness: the
    // menu's alone in front, a game's a step under its effects.
    float level = 1.0f;
};
