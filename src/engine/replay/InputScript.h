#pragma once

#include "engine/input/Input.h"

#include <string>
#include <string_view>
#include <vector>

class Engine;

// Scripted input: what a player would do, written down with the run time of each event (game time,
// plus the time an advertisement held the game still).
// The format (docs/INPUT_SCRIPT.md), one event per line, "#" to the end of a line is a comment:
//     TIME key down KEY | TIME key up KEY
//     TIME pointer down X Y | TIME pointer move X Y | TIME pointer up
// TIME: seconds of run time from the start of the run, finite, 0 to 86400 (one day), never less than
// the line before. A line may hold at most 4096 bytes: the file is read and checked line by
// line, so a hostile file is refused at its first overlong line without being held whole.
// X, Y: logical screen pixels, within 0..1080 x 0..1920 (edges included). A position off the
// screen is refused rather than clamped: a clamped tap lands somewhere the author never meant.

struct ScriptedInput {
    double time = 0.0;
    InputEvent event;
};

struct InputScriptResult {
    std::vector<ScriptedInput> events;  // every event, in file order; empty when error is set
    std::string error;                  // "input script line 3: unknown verb 'jump'"; empty when fine
    int errorLine = 0;                  // 1-based line of the error, 0 when fine or not about a line
};

// Contract: docs/CONTRACT.md (input scripts).
InputScriptResult ParseInputScript(std::string_view text);
// Reads and parses a file; an unreadable file gives an error with errorLine 0.
InputScriptResult LoadInputScript(const std::string& path);

// Feeds a script into the engine while it lives: at the start of each frame (a frame-start hook,
// before the frame's input edges are built) it pushes every event whose time has come, that is
// every event at time t on the first frame whose run time is >= t (within a nanosecond, so an
// event at 1.0 is not a frame late because sixty steps of 1/60 add up to 0.9999999999).
// Must not outlive the engine.
class InputScriptPlayer {
public:
    InputScriptPlayer(Engine& engine, std::vector<ScriptedInput> events);
    ~InputScriptPlayer();
    InputScriptPlayer(const InputScriptPlayer&) = delete;
    InputScriptPlayer& operator=(const InputScriptPlayer&) = delete;

    bool Finished() const { return next >= events.size(); }
    size_t EventsPushed() const { return next; }

private:
    void FeedDueEvents();

    Engine& engine;
    std::vector<ScriptedInput> events;
    size_t next = 0;
    int hookId = 0;
};
