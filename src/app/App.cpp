#include "app/App.h"

#include "app/AudioRun.h"
#include "app/CommandLine.h"
#include "app/GameBots.h"
#include "app/HeadlessRunner.h"
#include "app/PrefsCommand.h"
#include "app/PrefsPathCheck.h"
#include "app/RunFileCheck.h"
#include "app/WindowRunner.h"
#include "game/levelflow/DevMode.h"
#include "engine/device/DeviceId.h"
#include "engine/log/Debug.h"
#include "engine/log/Format.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsPath.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/random/Random.h"
#include "engine/text/ParseNumber.h"
#include "scenes/BuildOrder.h"
#include "scenes/GameContent.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>


namespace {
// Contract: docs/CONTRACT.md (exit statuses).
constexpr int ExitUsage = 2;
constexpr int ExitNotSaved = 3;
constexpr int ExitNotWritten = 4;

int Usage(const std::string& problem) {
    std::cerr << "homestead: " << OneLine(problem) << '\n';
    return ExitUsage;
}

// A failure to save outweighs a refused window (a screenshot that could not be written), which
// outweighs a failure to write the run's other files, which outweighs levels not reached: the
// worse news is the status.
int Worse(int status, int other) {
    const auto rank = [](int s) {
        return s == ExitNotSaved ? 4 : s == ExitUsage ? 3 : s == ExitNotWritten ? 2 : s == 0 ? 0 : 1;
    };
    return rank(other) > rank(status) ? other : status;
}

// A window with nowhere to show it would play unseen until killed.
bool HasDisplay() {
#ifdef __EMSCRIPTEN__
    return true;  // the page's canvas
#else
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0') {
            return true;
        }
    }
    return false;
#endif
}

// The files the run reads or writes besides the store, refused before anything is opened when
// they are not files a run can use (RunFileCheck.h).
std::string RunFilesProblem(const RunOptions& options) {
    const char* soundfont = std::getenv("HOMESTEAD_SOUNDFONT");
    const bool mixing = !options.headless || !options.audioOutPath.empty();
    for (const auto& [path, what] : {std::pair<std::string, std::string>{options.logPath, "--log"},
                                     {options.audioOutPath, "--audio-out"},
                                     {options.recordPath, "--record"},
                                     {options.inputPath, "--input"},
                                     {mixing && soundfont != nullptr ? soundfont : "", "HOMESTEAD_SOUNDFONT"}}) {
        if (path.empty()) {
            continue;
        }
        if (std::string problem = RunFileProblem(path); !problem.empty()) {
            return what + " " + path + " cannot be used: " + problem;
        }
    }
    return {};
}

// The debug log file of the run, closed when the run is over (after the scene's last words).
struct JsonLog {
    ~JsonLog() {
        if (open) {
            LogSinks::CloseJsonLines();
        }
    }
    bool open = false;
};

// The store installed for the run; the game's calls go back to the private one afterwards.
struct InstalledStore {
    ~InstalledStore() {
        if (store) {
            PlayerPrefs::Use(previous);
        }
    }
    void Install(std::unique_ptr<PrefsStore> opened) {
        store = std::move(opened);
        previous = PlayerPrefs::Use(store.get());
    }
    std::unique_ptr<PrefsStore> store;
    PrefsStore* previous = nullptr;
};

// A game run's state. Declared in this order so it ends in the other: the sound lets go of the
// engine first, and the scene's last handlers still save to the store (the caller's log outlives
// them all). Held together, and so kept as long as the browser plays on (WindowRunner.h).
struct GameRun {
    InstalledStore installed;
    Engine engine;
    std::unique_ptr<AudioRun> audio;
    RunOptions options;
};

std::string SceneList(const Engine& engine) {
    if (engine.SceneCount() == 0) {
        return "this build has no scenes";
    }
    std::string list = "the scenes are ";
    for (int i = 0; i < engine.SceneCount(); ++i) {
        list += (i > 0 ? ", " : "") + engine.SceneNameAt(i) + " (" + std::to_string(i) + ")";
    }
    return list;
}

// NAME or INDEX of the build order (empty: the menu); an error text when it names no scene.
std::string ResolveScene(const Engine& engine, const std::string& given, RunOptions& options) {
    const std::string text = given.empty() ? options.startScene : given;
    const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    if (digits) {
        const std::optional<int> index = ParseNumber<int>(text);
        if (!index || *index >= engine.SceneCount()) {
            return "--scene: no scene with build index " + text + "; " + SceneList(engine);
        }
        options.startSceneIndex = *index;
        options.startScene = engine.SceneNameAt(*index);
        return {};
    }
    const auto index = engine.BuildIndexOf(text);
    if (!index) {
        return (given.empty() ? "the start scene '" + text + "' is missing; " : "--scene: unknown scene '" + text + "'; ") +
               SceneList(engine);
    }
    options.startSceneIndex = *index;
    options.startScene = text;
    return {};
}

// Why the log file cannot be written, checked without creating or emptying it.
std::string LogPathProblem(const std::string& logPath) {
    struct stat info {};
    const bool exists = ::stat(logPath.c_str(), &info) == 0;
    const bool usable = exists ? !S_ISDIR(info.st_mode) && ::access(logPath.c_str(), W_OK) == 0
                               : ::access(FolderOf(logPath).c_str(), W_OK | X_OK) == 0;
    return usable ? std::string() : "cannot write the log file " + logPath;
}

bool SameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    return !a.empty() && !b.empty() && std::filesystem::equivalent(a, b, error) && !error;
}

// Also for files not made yet: the sound file must not be written over the store it is about to open.
bool SamePath(const std::string& a, const std::string& b) {
    std::error_code error;
    return !a.empty() && !b.empty() &&
           std::filesystem::weakly_canonical(a, error) == std::filesystem::weakly_canonical(b, error) && !error;
}

// One of the run's files, as it is named in a message.
struct NamedFile {
    const std::string* path;
    const char* what;
};

// "FLAG names WHAT itself" for the first of OTHERS that PATH is, as SAME tells; empty when none.
// The rule is the flag's own: a file about to be made is compared by name, an existing one by
// what it is.
std::string NamesAnother(const char* flag, const std::string& path, std::initializer_list<NamedFile> others,
                         bool (*same)(const std::string& path, const std::string& other)) {
    for (const auto& [other, what] : others) {
        if (same(path, *other)) {
            return std::string(flag) + " names " + what + " itself";
        }
    }
    return {};
}

// The log is opened over an existing file, or made: the null device may stand for any other file.
bool LogIsThat(const std::string& log, const std::string& other) {
    return SameFile(log, other) && !IsNullDevice(log);
}

// The recording is made only when the run ends: the same name counts too.
bool RecordingIsThat(const std::string& record, const std::string& other) {
    return (other == record || SameFile(other, record)) && !IsNullDevice(other);
}

// The sound file is made at start: any name that resolves to the other file counts.
bool SoundFileIsThat(const std::string& audioOut, const std::string& other) {
    return !IsNullDevice(audioOut) && (SameFile(audioOut, other) || SamePath(audioOut, other));
}

// Opens the run's --log, to be called once the store is locked: a start refused before that
// (a bad path, the store in use) leaves an earlier log exactly as it was.
std::function<std::string()> LogOpener(const std::string& logPath, JsonLog& log) {
    if (logPath.empty()) {
        return {};
    }
    return [&logPath, &log] {
        if (!LogSinks::OpenJsonLines(logPath)) {
            return "cannot write the log file " + logPath;
        }
        log.open = true;
        return std::string();
    };
}

int RunStoreCommand(const CommandLine& line) {
    LogSinks::SetStderrLevel(line.run.verbose ? LogLevel::Info : LogLevel::Warning);
    JsonLog log;
    if (!line.run.logPath.empty()) {
        const std::string storePath = line.run.prefsPath.empty() ? DefaultPrefsPath() : line.run.prefsPath;
        if (std::string problem = NamesAnother("--log", line.run.logPath, {{&storePath, "the preferences store"}}, SameFile);
            !problem.empty()) {
            return Usage(problem);
        }
        if (std::string problem = RunFileProblem(line.run.logPath); !problem.empty()) {
            return Usage("--log " + line.run.logPath + " cannot be used: " + problem);
        }
        if (std::string problem = LogPathProblem(line.run.logPath); !problem.empty()) {
            return Usage(problem);
        }
    }
    int status = RunPrefsCommand(line.prefsArgs, line.run.prefsPath, std::cout, std::cerr, LogOpener(line.run.logPath, log));
    if (log.open) {
        LogSinks::CloseJsonLines();
        log.open = false;
        if (LogSinks::JsonLinesFailed()) {
            status = Worse(status, ExitNotWritten);
        }
    }
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "homestead prefs: the standard output could not be written in full\n";
        status = Worse(status, ExitNotWritten);
    }
    return status;
}

// What this build cannot do at all, before anything else is looked at.
std::string BuildProblem([[maybe_unused]] const RunOptions& options) {
#ifndef HOMESTEAD_HAVE_WINDOW
    if (!options.screenshotPath.empty()) {
        return "--screenshot needs the window, and this build has no window support";
    }
    if (!options.headless) {
        return NoWindowSupportMessage;
    }
#endif
    return {};
}

// The input script read in full, before anything is opened.
std::string ReadInputScript(RunOptions& options) {
    if (!options.inputPath.empty()) {
        InputScriptResult script = LoadInputScript(options.inputPath);
        if (!script.error.empty()) {
            return script.errorLine > 0 ? options.inputPath + ": " + script.error : script.error;
        }
        options.inputEvents = std::move(script.events);
    }
    return {};
}

// The store's path, the default one when none is given, and whether a run can keep it.
std::string StorePathProblem(RunOptions& options) {
    if (options.prefsPath.empty()) {
        options.prefsPath = DefaultPrefsPath();
    }
    if (std::string problem = PrefsPathProblem(options.prefsPath); !problem.empty()) {
        return "preferences store " + options.prefsPath + " is not usable: " + problem;
    }
    return {};
}

// The log and the recording each a file of their own.
std::string LogAndRecordingProblem(const RunOptions& options) {
    if (std::string problem = NamesAnother("--log", options.logPath,
                                           {{&options.prefsPath, "the preferences store"},
                                            {&options.inputPath, "the input script"}},
                                           LogIsThat);
        !problem.empty()) {
        return problem;
    }
    if (!options.recordPath.empty()) {
        if (std::string problem = NamesAnother("--record", options.recordPath,
                                               {{&options.prefsPath, "the preferences store"},
                                                {&options.logPath, "the log file"},
                                                {&options.inputPath, "the input script"}},
                                               RecordingIsThat);
            !problem.empty()) {
            return problem;
        }
        // Checked, not made: a start refused later (a bad scene) must leave no empty file.
        if (!LogPathProblem(options.recordPath).empty()) {
            return "cannot write the recorded input to " + options.recordPath;
        }
    }
    return {};
}

// Everything that can be wrong is checked before anything is opened or written: a failed start
// never touches the save (nor truncates a log). In this order, the first problem is the message.
std::string StartProblem(const Engine& engine, const CommandLine& line, RunOptions& options) {
    if (std::string problem = RunFilesProblem(options); !problem.empty()) {
        return problem;
    }
    if (std::string problem = ReadInputScript(options); !problem.empty()) {
        return problem;
    }
    if (std::string problem = StorePathProblem(options); !problem.empty()) {
        return problem;
    }
    if (std::string problem = LogAndRecordingProblem(options); !problem.empty()) {
        return problem;
    }
    if (std::string problem = ResolveScene(engine, line.sceneText, options); !problem.empty()) {
        return problem;
    }
    return NamesAnother("--audio-out", options.audioOutPath,
                        {{&options.prefsPath, "the preferences store"},
                         {&options.logPath, "the log file"},
                         {&options.inputPath, "the input script"}},
                        SoundFileIsThat);
}

void ApplyRunDefaults(RunOptions& options) {
    if (options.headless && !options.maxSeconds) {
        options.maxSeconds = DefaultMaxSeconds(options);
    }
    if (!options.seedGiven && !options.headless) {
        options.seed = (static_cast<std::uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
    }
}

// The run's files opened, the store last: an error text when one cannot be.
std::string OpenRunFiles(const RunOptions& options, JsonLog& log, std::unique_ptr<WavWriter>& wav,
                         InstalledStore& installed) {
    if (!options.headless && !HasDisplay()) {
        return "no display: use --headless";
    }
    if (!options.audioOutPath.empty()) {
        std::string error;
        wav = WavWriter::Open(options.audioOutPath, error);
        if (!wav) {
            return error;
        }
    }
    if (!options.logPath.empty()) {
        if (std::string problem = LogPathProblem(options.logPath); !problem.empty()) {
            return problem;
        }
    }
    // The log is opened only once the store is locked: a second copy refused because the save
    // is in use must leave the first copy's log alone.
    PrefsOpenResult opened = PrefsStore::Open(options.prefsPath, PrefsAccess::ReadWrite, LogOpener(options.logPath, log));
    if (!opened.store) {
        return opened.error;
    }
    if (options.prefsPath.empty()) {
        Debug::LogWarning("No home folder for the preferences store: playing without saving (pass --prefs FILE)");
    }
    installed.Install(std::move(opened.store));
    return {};
}

// The game set up on the open store and its first scene loaded.
void StartGame(GameRun& run, const RunOptions& options, std::unique_ptr<WavWriter> wav) {
    // The install's id lives beside the store this run plays on, not in the default data folder.
    KeepDeviceIdIn(options.prefsPath.empty() ? std::string() : FolderOf(options.prefsPath));
    Random::InitState(options.seed);
    DevMode::Set(options.headless || options.dev);
    RegisterGameBots();
    // From here on the game itself logs: its registry announces every service at warning level,
    // which would bury the one line per level. Warnings stay in --log, and --verbose shows them.
    if (!options.verbose) {
        LogSinks::SetStderrLevel(LogLevel::Error);
    }
    run.audio = std::make_unique<AudioRun>(run.engine, options, std::move(wav));
    run.engine.LoadSceneNow(options.startSceneIndex);
}

int PlayGame(const CommandLine& line, JsonLog& log) {
    RunOptions options = line.run;
    LogSinks::SetStderrLevel(options.verbose ? LogLevel::Info : LogLevel::Warning);
    if (std::string problem = BuildProblem(options); !problem.empty()) {
        return Usage(problem);
    }

    auto run = std::make_shared<GameRun>();
    Engine& engine = run->engine;
    RegisterGameScenes(engine);
    if (std::string problem = StartProblem(engine, line, options); !problem.empty()) {
        return Usage(problem);
    }
    ApplyRunDefaults(options);

    std::unique_ptr<WavWriter> wav;
    if (std::string problem = OpenRunFiles(options, log, wav, run->installed); !problem.empty()) {
        return Usage(problem);
    }
    StartGame(*run, options, std::move(wav));

    run->options = options;  // the loop reads them as long as it runs
    int status = options.headless ? RunHeadless(engine, run->options, std::cout, std::cerr)
                                  : RunInWindow(engine, run->options, run);
    if (status == StillRunning) {
        return status;  // the browser plays on; the run's files end with the page
    }
    if (!run->audio->FinishSoundFile()) {
        std::cerr << "homestead: " << OneLine("the sound file " + options.audioOutPath + " could not be written in full")
                  << '\n';
        status = Worse(status, ExitNotWritten);
    }
    return status;
}

}  // namespace

// A run whose log or standard output lost lines did not do all it was asked: the status says so
// (docs/COMMAND_LINE.md, status 4).
int RunGame(const CommandLine& line) {
    int status = 0;
    bool logFailed = false;
    {
        JsonLog log;
        status = PlayGame(line, log);
        if (status == StillRunning) {
            return status;
        }
        if (log.open) {
            LogSinks::CloseJsonLines();
            log.open = false;
            logFailed = LogSinks::JsonLinesFailed();
        }
    }
    if (logFailed) {
        status = Worse(status, ExitNotWritten);
    }
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "homestead: the standard output could not be written in full\n";
        status = Worse(status, ExitNotWritten);
    }
    return status;
}

namespace {
// The terminal closing (SIGHUP) ends the run as SIGTERM does: in the window that is a quit
// request, which saves and finishes every file; headless, SIGTERM's own ending.
extern "C" void HangUpAsTerminate(int) { ::raise(SIGTERM); }
}  // namespace

int RunHomestead(int argc, char** argv) {
    RegisterGameContent();
    // Unless whoever started us asked for hang-ups to be ignored (nohup).
    struct sigaction before {};
    if (::sigaction(SIGHUP, nullptr, &before) == 0 && before.sa_handler == SIG_DFL) {
        struct sigaction hangUp {};
        hangUp.sa_handler = HangUpAsTerminate;
        sigemptyset(&hangUp.sa_mask);
        ::sigaction(SIGHUP, &hangUp, nullptr);
    }
    const CommandLine line = ParseCommandLine(argc, argv);
    switch (line.action) {
        case CommandLine::Action::Help:
            std::cout << line.text;
            return 0;
        case CommandLine::Action::Version:
            std::cout << line.text << '\n';
            return 0;
        case CommandLine::Action::Error:
            return Usage(line.text + " (see homestead --help)");
        case CommandLine::Action::Prefs:
            return RunStoreCommand(line);
        case CommandLine::Action::Run:
            break;
    }
    return RunGame(line);
}
