#pragma once

#include "engine/input/Input.h"

#include <string>

class Engine;

// Writes down every input event the game's frames take (a player's through the window, or a bot's,
// which acts through the same input), as an input script (docs/INPUT_SCRIPT.md) stamped with the
// run time of the frame that took it (game time, and the time an advertisement held it). Replayed with `--input` and the same seed, the script gives
// the same run: the frames are the same fixed frames, and each event arrives in the frame it was
// taken in.
//
// What happens while the game is paused is not the game's: those events are left out, and the
// pointer's position is written again when play goes on (a hover over the pause panel moved it).
// A bot may move the pointer off the screen, which a script cannot say: such a position is written
// on the screen's edge after a comment saying the replay differs from there.
// A scene load made from a pause panel (Restart, Menu) cannot be written as input: the script ends
// there, with a comment saying so.
// The file is written as the session goes, each line as soon as it is known, so a run cut short
// (the terminal closed, the display lost, even a SIGKILL) leaves every event up to then.
// Must not outlive the engine.
class InputRecorder {
public:
    InputRecorder(Engine& engine, std::string path);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // The script so far (also what the file holds).
    const std::string& text() const { return script; }
    // The session is over: false, with `error` set, when the file could not be written in full.
    bool Save(std::string& error);
    bool stopped() const { return ended; }

private:
    void Taken(const InputEvent& e);
    void Append(const std::string& text);
    void FrameStart();

    Engine& engine;
    std::string path;
    std::string script;
    int fd = -1;
    bool writeFailed = false;
    long long loadsSeen = 0;
    bool wasPaused = false;
    bool ended = false;
    int startHook = 0;
    int endHook = 0;
};

// One script line for an event at run time `time`, times and positions written so they read back
// to the very same numbers: "1.2166666666666668 pointer down 540 960".
std::string InputScriptLine(double time, const InputEvent& e);
