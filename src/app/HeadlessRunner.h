#pragma once

#include "app/RunOptions.h"
#include "bots/AdCloser.h"
#include "bots/Bot.h"
#include "engine/replay/InputScript.h"
#include "engine/loop/Engine.h"

#include <memory>
#include <optional>
#include <ostream>
#include <string>

// The per-frame driving of a run, the same headless and in the window. While it lives it
//  - plays `options.inputEvents` (InputScriptPlayer, a frame-start hook);
//  - with `options.autoplay`, makes the bot of each scene it sees loaded (BotRegistry, else the
//    generic bot) and lets it think at the start of every frame, after the script;
//  - counts level ends (LevelReport) and prints one line per level to `levelOut`:
//        level 1: WoodCut won at 34.52 s
//    (the count of levels ended in this run, the scene, won or lost, the game time of the
//    frame in two decimals). A level counts once: a second panel shown in the same loaded
//    scene (a loss right after a win) is not a second level;
//  - says when a stop rule is met: `options.levels` levels have ended, or the run time (game
//    time, plus any time an advertisement held it) has reached `options.maxSeconds`;
//  - in the window (not headless), shows "Progress could not be saved" on top of the scene
//    while the store holds changes the disk refused (SaveNotice.h), until a write succeeds.
// Make it after the start scene is loaded and before the first frame; it must not outlive the
// engine.
class RunSession {
public:
    RunSession(Engine& engine, const RunOptions& options, std::ostream& levelOut);
    ~RunSession();
    RunSession(const RunSession&) = delete;
    RunSession& operator=(const RunSession&) = delete;

    bool Finished() const;
    // 0; 1 when levels were asked for and fewer have ended (so far); 3 when the store holds
    // progress the disk refused (that loss outweighs a shortfall).
    int ExitStatus() const;
    int LevelsEnded() const { return levelsEnded; }
    // For stderr when ExitStatus() is not 0: "1 of 4 levels ended within 2400 s of game time",
    // or "progress could not be saved to /x/prefs.json".
    std::string Shortfall() const;
    // The notice of unsaved progress, when the current scene has one and it is showing.
    bool SaveNoticeShown() const;

private:
    void DriveBot();
    void UpdateSaveNotice();
    // Contract: docs/CONTRACT.md (the level lines on stdout).
    void OnLevelEnded(const std::string& sceneName, bool won);

    Engine& engine;
    std::ostream& levelOut;
    const bool autoplay;
    const std::optional<int> levelsWanted;
    const std::optional<double> timeLimit;
    std::optional<InputScriptPlayer> script;
    std::unique_ptr<Bot> bot;
    AdCloser adCloser;  // a player closes the advertisement before playing on
    long long botGeneration = 0;
    long long lastCountedGeneration = 0;
    int levelsEnded = 0;
    int botHook = 0;
    int noticeHook = 0;
    Ref<GameObject> notice;
    long long noticeGeneration = 0;
    int levelListener = 0;
};

// The time limit a headless run gets when --max-seconds is not given: 600 seconds of run time per level
// asked for, so a stuck bot cannot spin forever; without --levels, 60 s or one second past the
// script's last event, whichever is later.
double DefaultMaxSeconds(const RunOptions& options);

// Runs frames of the fixed frame time (1/60 s of game and real time) until a stop rule is met.
// Called with the start scene loaded. Level lines go to `out`, a shortfall to `err`. Returns the
// exit status: 0; 1 when --levels was not reached in time; 3 when progress could not be saved.
int RunHeadless(Engine& engine, const RunOptions& options, std::ostream& out, std::ostream& err);
