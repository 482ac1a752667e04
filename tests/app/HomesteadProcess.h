#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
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
    HomesteadCommand(const PrefsTestFolder& scratch, const std::vector<std::string>& args,
                     const std::vector<std::string>& extraEnv = {}) {
        words = {HOMESTEAD_BINARY};
        words.insert(words.end(), args.begin(), args.end());
        envText = {"XDG_DATA_HOME=" + scratch.Path(".xdg"), "HOME=" + scratch.Path(".home")};
        envText.insert(envText.end(), extraEnv.begin(), extraEnv.end());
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

// How the child's world differs from a plain start: a disk that fills up (every file it writes
// stops growing at `fileSizeLimit` bytes, as on a full disk: the write fails, no signal), or a
// standard output of its own ("/dev/full").
struct ChildWorld {
    long long fileSizeLimit = 0;  // 0: none
    std::string stdoutTo;         // empty: a file read back into ProcessRun::out
    std::vector<std::string> env;  // more "NAME=value" settings
};

inline ProcessRun RunHomesteadBinary(const PrefsTestFolder& scratch, const std::vector<std::string>& args,
                                     const ChildWorld& world = {}) {
    const std::string outPath = scratch.Path(".stdout");
    const std::string errPath = scratch.Path(".stderr");
    HomesteadCommand command(scratch, args, world.env);

    ProcessRun run;
    // Under a file size limit stderr goes through a pipe, which no limit cuts short.
    int errPipe[2] = {-1, -1};
    if (world.fileSizeLimit > 0 && ::pipe(errPipe) != 0) {
        return run;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        const std::string outTo = world.stdoutTo.empty() ? outPath : world.stdoutTo;
        const int out = ::open(outTo.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = errPipe[1] >= 0 ? errPipe[1] : ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, 1);
        ::dup2(err, 2);
        if (errPipe[0] >= 0) {
            ::close(errPipe[0]);
        }
        if (world.fileSizeLimit > 0) {
            ::signal(SIGXFSZ, SIG_IGN);  // kept across exec: a write past the limit fails with EFBIG
            const rlimit limit{static_cast<rlim_t>(world.fileSizeLimit), static_cast<rlim_t>(world.fileSizeLimit)};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        ::execve(command.argv[0], command.argv.data(), command.envp.data());
        ::_exit(127);
    }
    std::string piped;
    if (errPipe[0] >= 0) {
        ::close(errPipe[1]);
        char buf[4096];
        for (ssize_t n; (n = ::read(errPipe[0], buf, sizeof(buf))) != 0;) {
            if (n > 0) {
                piped.append(buf, static_cast<size_t>(n));
            } else if (errno != EINTR) {
                break;
            }
        }
        ::close(errPipe[0]);
    }
    int raw = 0;
    if (pid > 0 && ::waitpid(pid, &raw, 0) == pid) {
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    }
    run.out = world.stdoutTo.empty() ? ReadWholeFile(outPath) : std::string();
    run.err = errPipe[0] >= 0 ? piped : ReadWholeFile(errPath);
    ::unlink(outPath.c_str());
    ::unlink(errPath.c_str());
    return run;
}
