#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/HomesteadProcess.h"
#include "engine/prefs/PrefsTestFolder.h"

// The built `homestead` binary run while the test watches it: every stdout line is handed to
// `onLine` the moment it arrives, with the child still alive, so the test can look at the
// running process (its /proc entry) at a given level. stderr goes to a file. A child that is
// still running when `wallSeconds` have passed is killed and the run marked as timed out, so a
// stuck game fails the test with a reason instead of hanging it.
struct WatchedRun {
    int status = -1;  // exit status, or 128 + signal
    bool timedOut = false;
    std::vector<std::string> lines;
    std::string err;
    long peakRssKiB = 0;  // the child's peak resident memory over the whole run
    double wallSeconds = 0.0;
};

inline WatchedRun RunWatched(const PrefsTestFolder& scratch, const std::vector<std::string>& args, double wallSeconds,
                             const std::function<void(pid_t, const std::string&)>& onLine) {
    WatchedRun run;
    const std::string errPath = scratch.Path(".watched-stderr");
    HomesteadCommand command(scratch, args);  // the ad network runs on its defaults

    int pipeFds[2] = {-1, -1};
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        return run;
    }
    const auto started = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(pipeFds[1], 1);
        ::dup2(err, 2);
        ::execve(command.argv[0], command.argv.data(), command.envp.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    if (pid < 0) {
        ::close(pipeFds[0]);
        return run;
    }

    const auto deadline = started + std::chrono::duration<double>(wallSeconds);
    std::string pending;
    char buffer[4096];
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            run.timedOut = true;
            ::kill(pid, SIGKILL);
            break;
        }
        pollfd watch{pipeFds[0], POLLIN, 0};
        const int ready = ::poll(&watch, 1, static_cast<int>(std::min<long long>(left.count(), 1000)));
        if (ready <= 0) {
            continue;
        }
        const ssize_t got = ::read(pipeFds[0], buffer, sizeof(buffer));
        if (got <= 0) {
            break;  // the child closed its stdout: it is done
        }
        pending.append(buffer, static_cast<size_t>(got));
        for (size_t end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
            run.lines.push_back(pending.substr(0, end));
            pending.erase(0, end + 1);
            onLine(pid, run.lines.back());
        }
    }
    ::close(pipeFds[0]);
    if (!pending.empty()) {
        run.lines.push_back(pending);  // a last line without its line end
    }

    int raw = 0;
    rusage usage{};
    if (::wait4(pid, &raw, 0, &usage) == pid) {
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
        run.peakRssKiB = usage.ru_maxrss;
    }
    run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    run.err = ReadWholeFile(errPath);
    ::unlink(errPath.c_str());
    return run;
}

// The resident memory of a live process in KiB (VmRSS), or -1 when it cannot be read.
inline long ResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string word;
    while (status >> word) {
        if (word == "VmRSS:") {
            long kib = -1;
            status >> kib;
            return kib;
        }
    }
    return -1;
}
