#pragma once

#include "app/RunOptions.h"
#include "engine/loop/Engine.h"

#include <memory>

// Plays the game in a window until it is closed or a stop rule of `options` ends the run.
// Called with the start scene loaded and the store, seed and log set up; drives the frames
// through RunSession (HeadlessRunner.h) so autoplay, scripts and level counting work as they do
// headless. Returns the process exit status. Builds with a window link WindowRunner.cpp (which
// draws and reads devices through src/backend/), builds without one WindowRunnerStub.cpp.
//
// In the browser the page owns the loop: this returns StillRunning at once, having handed one
// frame at a time to the browser, and `keepAlive` (the caller's engine, store and sound) lives on
// until the run ends. On the desktop `keepAlive` is only let go at the end.
int RunInWindow(Engine& engine, const RunOptions& options, std::shared_ptr<void> keepAlive = {});

// RunInWindow's answer in the browser: the game goes on after the call.
inline constexpr int StillRunning = -1;

// What a build without window support says when asked for a window.
inline constexpr const char* NoWindowSupportMessage = "no window support in this build; run with --headless";
