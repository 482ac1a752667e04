#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/prefs/PrefsTestFolder.h"

// The built `homestead` binary run as a user would, with its output caught in files of a scratch
// folder. XDG_DATA_HOME points into that folder, so a run that falls back to the default store
// never touches the real one.
struct ProcessRun {
    int status = -1;  // exit status, or 128 + signal
    std::string out;
    std::string err;
};

// The built binary with `args`, as execve wants it. The child sees a scratch home (never the real
// save) and the sanitizer settings, nothing else.
struct HomesteadCommand {
    HomesteadCommand(const PrefsTestFolder& scratch, const std::vector<std::string>& args) {
        words = {HOMESTEAD_BINARY};
        words.insert(words.end(), args.begin(), args.end());
        envText = {"XDG_DATA_HOME=" + scratch.Path(".xdg"), "HOME=" + scratch.Path(".home")};
        for (const char* keep : {"PATH", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
            if (const char* value = std::getenv(keep)) {
                envText.push_back(std::string(keep) + "=" + value);
            }
        }
        for (std::string& w : words) {
            argv.push_back(w.data());
        }
        argv.push_back(nullptr);
        for (std::string& e : envText) {
            envp.push_back(e.data());
        }
        envp.push_back(nullptr);
    }
    HomesteadCommand(const HomesteadCommand&) = delete;
    HomesteadCommand& operator=(const HomesteadCommand&) = delete;

    std::vector<std::string> words;
    std::vector<std::string> envText;
    std::vector<char*> argv;
    std::vector<char*> envp;
};

inline ProcessRun RunHomesteadBinary(const PrefsTestFolder& scratch, const std::vector<std::string>& args) {
    const std::string outPath = scratch.Path(".stdout");
    const std::string errPath = scratch.Path(".stderr");
    HomesteadCommand command(scratch, args);

    ProcessRun run;
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, 1);
        ::dup2(err, 2);
        ::execve(command.argv[0], command.argv.data(), command.envp.data());
        ::_exit(127);
    }
    int raw = 0;
    if (pid > 0 && ::waitpid(pid, &raw, 0) == pid) {
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    }
    run.out = ReadWholeFile(outPath);
    run.err = ReadWholeFile(errPath);
    ::unlink(outPath.c_str());
    ::unlink(errPath.c_str());
    return run;
}
