#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/prefs/PrefsTestFolder.h"

// The built `homestead` binary run as a user would, with its output caught in files of a scratch
// folder. XDG_DATA_HOME points into that folder, so a run that falls back to the default store
// never touches the real one.
struct ProcessRun {
    int status = -1;  // exit status, or 128 + signal
    std::string out;
    std::string err;
};

inline ProcessRun RunHomesteadBinary(const PrefsTestFolder& scratch, const std::vector<std::string>& args) {
    const std::string outPath = scratch.Path(".stdout");
    const std::string errPath = scratch.Path(".stderr");
    std::vector<std::string> words = {HOMESTEAD_BINARY};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) {
        argv.push_back(w.data());
    }
    argv.push_back(nullptr);
    std::vector<std::string> envText = {"XDG_DATA_HOME=" + scratch.Path(".xdg"), "HOME=" + scratch.Path(".home")};
    for (const char* keep : {"PATH", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
        if (const char* value = std::getenv(keep)) {
            envText.push_back(std::string(keep) + "=" + value);
        }
    }
    std::vector<char*> envp;
    for (std::string& e : envText) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);

    ProcessRun run;
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, 1);
        ::dup2(err, 2);
        ::execve(argv[0], argv.data(), envp.data());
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
