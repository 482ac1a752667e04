#pragma once

// Runs the real binary as a child on the test's own display, its output in files.

#include "engine/prefs/PrefsTestFolder.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

struct WindowChild {
    pid_t pid = -1;
    std::string out;  // files
    std::string err;
};

// `extraEnv` ("NAME=value") comes first, so a test's own setting wins over the defaults below
// (the C library reads the first of two equal names).
inline WindowChild SpawnHomestead(const PrefsTestFolder& scratch, const std::string& display, const std::string& tag,
                                  std::vector<std::string> args, std::vector<std::string> extraEnv = {}) {
    args.insert(args.begin(), HOMESTEAD_BINARY);
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    // No sound card: SDL's own audio drivers would start a D-Bus session by forking, and a fork
    // beside the game's other threads can leave the sanitizers' locks held in the child.
    std::vector<std::string> envText = std::move(extraEnv);
    for (const std::string& e : {"DISPLAY=" + display, "XDG_DATA_HOME=" + scratch.Path(".xdg"),
                                 "HOME=" + scratch.Path(".home"), std::string("SDL_AUDIODRIVER=dummy")}) {
        envText.push_back(e);
    }
    for (const char* keep : {"PATH", "UBSAN_OPTIONS", "LIBGL_ALWAYS_SOFTWARE"}) {
        if (const char* value = std::getenv(keep)) {
            envText.push_back(std::string(keep) + "=" + value);
        }
    }
    // SDL's D-Bus connection and Mesa leave blocks behind at exit that are not ours.
    if (const char* asan = std::getenv("ASAN_OPTIONS")) {
        envText.push_back(std::string("ASAN_OPTIONS=") + asan + ":detect_leaks=0");
    }
    std::vector<char*> envp;
    for (std::string& e : envText) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    WindowChild child{-1, scratch.Path(tag + ".out"), scratch.Path(tag + ".err")};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(::open(child.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
        ::dup2(::open(child.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    child.pid = pid;
    return child;
}

inline int WaitFor(const WindowChild& child) {
    int raw = 0;
    if (child.pid <= 0 || ::waitpid(child.pid, &raw, 0) != child.pid) {
        return -1;
    }
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
}
