/*
 * Drives a run through callbacks: hooks at the start of a frame feed the bot and the save notice,
 * and a listener counts ended levels. The headless loop steps the engine until the session reports
 * a stop rule met, then turns the session's state into an exit status and an error line. The bot,
 * the notice and the level count each remember the scene load they last acted on, so a fresh load
 * is noticed even when the same scene returns.
 */
#include "app/HeadlessRunner.h"

#include "app/SaveNotice.h"
#include "bots/BotRegistry.h"
#include "bots/GenericBot.h"
#include "engine/log/Debug.h"
#include "engine/log/Format.h"
#include "engine/host/LevelReport.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cstdio>
#include <exception>

namespace {
// The frame clock adds 1/60 up and lands a few ulps off whole seconds.
constexpr double TimeSlack = 1e-9;
constexpr double SecondsPerLevel = 600.0;
constexpr double SecondsWithoutLevels = 60.0;
constexpr double HeadlessFrameTime = 1.0 / 60.0;
// Contract: docs/CONTRACT.md (exit statuses).
constexpr int ExitNotReached = 1;
constexpr int ExitNotSaved = 3;

std::unique_ptr<Bot> MakeBotFor(const std::string& sceneName) {
    std::unique_ptr<Bot> bot = BotRegistry::Create(sceneName);
    if (!bot) {
        bot = MakeGenericBot();
    }
    return bot;
}

std::string Seconds(double t) { return FixedDecimals(t, 2); }
}  // namespace

RunSession::RunSession(Engine& engine, const RunOptions& options, std::ostream& levelOut)
    : engine(engine),
      levelOut(levelOut),
      autoplay(options.autoplay),
      levelsWanted(options.levels),
      timeLimit(options.maxSeconds) {
    if (!options.inputEvents.empty()) {
        script.emplace(engine, options.inputEvents);
    }
    if (autoplay) {
        botHook = engine.AddFrameStartHook([this] { DriveBot(); });
    }
    if (!options.headless) {
        // Headless runs add no notice hook, so noticeHook stays 0 there and the destructor skips
        // it.
        noticeHook = engine.AddFrameStartHook([this] { UpdateSaveNotice(); });
    }
    levelListener = LevelReport::AddListener([this](const std::string& name, bool won) { OnLevelEnded(name, won); });
}

RunSession::~RunSession() {
    // The listener and the hooks capture this, so they have to be gone before the session's
    // members are.
    LevelReport::RemoveListener(levelListener);
    if (botHook != 0) {
        engine.RemoveFrameStartHook(botHook);
    }
    if (noticeHook != 0) {
        engine.RemoveFrameStartHook(noticeHook);
    }
}

void RunSession::UpdateSaveNotice() {
    if (!engine.HasScene()) {
        return;
    }
    const long long generation = engine.SceneLoadCount();
    // The notice was made in the previous scene. Dropping the reference lets a new one be made in
    // the scene now loaded.
    if (generation != noticeGeneration) {
        noticeGeneration = generation;
        notice = nullptr;
    }
    const bool unsaved = !PlayerPrefs::Current().IsSaved();
    // Nothing is built until a save first fails. Once built, the notice is kept and only switched
    // on and off until the next load.
    if (!notice && !unsaved) {
        return;
    }
    if (!notice) {
        notice = MakeSaveNotice(engine.scene());
    }
    if (notice->activeSelf() != unsaved) {
        notice->SetActive(unsaved);
    }
}

bool RunSession::SaveNoticeShown() const { return notice && notice->activeSelf(); }

void RunSession::DriveBot() {
    if (!engine.HasScene()) {
        return;
    }
    const long long generation = engine.SceneLoadCount();
    // Comparing load counts instead of names gives a replayed level a new bot, with nothing
    // carried over from the last attempt.
    if (generation != botGeneration) {
        botGeneration = generation;
        bot = MakeBotFor(engine.scene().name());
    }
    if (!bot) {
        return;
    }
    // A faulty bot must not end the run: it stops playing, the game goes on, the log says why.
    try {
        // While the ad closer reports that it acted, the scene's bot does not think in that frame.
        if (adCloser.Think(engine, engine.input())) {
            return;
        }
        bot->Think(engine, engine.input());
    } catch (const std::exception& e) {
        Debug::LogError(Format("Autoplay bot of scene {0} stopped: {1}", {engine.scene().name(), e.what()}));
        // botGeneration still matches, so no replacement is made in this scene; the next load
        // brings a new bot.
        bot.reset();
    } catch (...) {
        Debug::LogError(Format("Autoplay bot of scene {0} stopped: unknown error", {engine.scene().name()}));
        bot.reset();
    }
}

void RunSession::OnLevelEnded(const std::string& sceneName, bool won) {
    const long long generation = engine.SceneLoadCount();
    if (generation == lastCountedGeneration) {
        return;
    }
    lastCountedGeneration = generation;
    ++levelsEnded;
    levelOut << "level " << levelsEnded << ": " << sceneName << (won ? " won" : " lost") << " at "
             << Seconds(engine.time().time) << " s\n";
    levelOut.flush();
}

bool RunSession::Finished() const {
    if (levelsWanted && levelsEnded >= *levelsWanted) {
        return true;
    }
    // With a limit of 60 s the summed frames may stand a hair below 60; without the slack that
    // would cost one more frame.
    return timeLimit && engine.time().realTime >= *timeLimit - TimeSlack;
}

int RunSession::ExitStatus() const {
    if (!PlayerPrefs::Current().IsSaved()) {
        return ExitNotSaved;
    }
    return levelsWanted && levelsEnded < *levelsWanted ? ExitNotReached : 0;
}

std::string RunSession::Shortfall() const {
    if (ExitStatus() == ExitNotSaved) {
        return "progress could not be saved to " + PlayerPrefs::Current().Path();
    }
    if (ExitStatus() == 0) {
        return {};
    }
    // Only status 1 gets this far, and it requires levelsWanted to be set, so the dereference has
    // a value.
    std::string text = std::to_string(levelsEnded) + " of " + std::to_string(*levelsWanted) + " levels ended";
    if (timeLimit) {
        text += " within " + Str(*timeLimit) + " s of game time";
    }
    return text;
}

double DefaultMaxSeconds(const RunOptions& options) {
    if (options.levels) {
        // Four levels give 4 * 600 = 2400 s.
        return SecondsPerLevel * *options.levels;
    }
    double limit = SecondsWithoutLevels;
    if (!options.inputEvents.empty()) {
        // A last event at 90 s gives 91 s, while one at 10 s leaves the 60 s. The final element is
        // taken as the latest event.
        limit = std::max(limit, options.inputEvents.back().time + 1.0);
    }
    return limit;
}

int RunHeadless(Engine& engine, const RunOptions& options, std::ostream& out, std::ostream& err) {
    RunOptions limited = options;
    if (!limited.maxSeconds) {
        limited.maxSeconds = DefaultMaxSeconds(options);
    }
    engine.fixedFrameTime = HeadlessFrameTime;
    // The session gets the copy whose limit is filled in, so the loop can end even if no level
    // does.
    RunSession session(engine, limited, out);
    while (!session.Finished()) {
        engine.Step();
    }
    const int status = session.ExitStatus();
    if (status != 0) {
        err << "homestead: " << OneLine(session.Shortfall()) << '\n';
    }
    return status;
}
