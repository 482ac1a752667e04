/*
 * Runs an Xvfb child process, learns its display number through a pipe and stops it when the
 * owning object goes. EnsureDisplay builds on that: it weighs the server at DISPLAY against a
 * fresh one in the order the caller chose, and changes DISPLAY only after Start has succeeded. The
 * caller must hold `owned` for as long as the display is in use, since its destructor ends the
 * server.
 */
#include "backend/display/VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

std::string VirtualDisplay::FindXvfb() {
    for (const char* candidate : {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"}) {
        if (::access(candidate, X_OK) == 0) {
            return candidate;
        }
    }
    return {};
}

std::unique_ptr<VirtualDisplay> VirtualDisplay::Start(std::string& error, int width, int height) {
    const std::string xvfb = FindXvfb();
    if (xvfb.empty()) {
        error = "Xvfb is not installed (Debian package xvfb)";
        return nullptr;
    }
    int ready[2];
    if (::pipe(ready) != 0) {
        error = "cannot make a pipe for Xvfb";
        return nullptr;
    }
    // Xvfb gets the pipe's write end by number, which stays valid through fork and exec because
    // pipe() sets no close-on-exec flag.
    const std::string fd = std::to_string(ready[1]);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    std::vector<std::string> words = {xvfb, "-displayfd", fd, "-screen", "0", screen, "-nolisten", "tcp", "-noreset"};
    // Points into the strings of `words`, which must not change before execv.
    std::vector<char*> argv;
    for (std::string& w : words) {
        argv.push_back(w.data());
    }
    argv.push_back(nullptr);

    const pid_t child = ::fork();
    if (child < 0) {
        ::close(ready[0]);
        ::close(ready[1]);
        error = "cannot start Xvfb";
        return nullptr;
    }
    if (child == 0) {
        ::close(ready[0]);
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, 0);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::setpgid(0, 0);  // a terminal's Ctrl-C goes to the test, which stops Xvfb itself
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(ready[1]);
    // Owned from here on, so a failing return below stops and reaps the child through the
    // destructor.
    std::unique_ptr<VirtualDisplay> d(new VirtualDisplay());
    d->pid = child;

    // Xvfb writes its display number once it takes connections.
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        // Short waits let the loop notice the deadline or a dead child even when nothing arrives.
        // The bytes '9', '9', newline give the number 99 and the name ":99".
        pollfd p{ready[0], POLLIN, 0};
        if (::poll(&p, 1, 200) > 0) {
            char c = 0;
            const ssize_t n = ::read(ready[0], &c, 1);
            if (n <= 0 || c == '\n') {
                break;
            }
            number += c;
        }
        int raw = 0;
        if (::waitpid(child, &raw, WNOHANG) == child) {
            // Already reaped, so the destructor must not signal a pid the system may hand out
            // again.
            d->pid = -1;
            break;
        }
    }
    ::close(ready[0]);
    if (number.empty()) {
        error = "Xvfb did not start";
        return nullptr;  // the destructor stops it if it still runs
    }
    d->display = ":" + number;
    return d;
}

VirtualDisplay::~VirtualDisplay() {
    if (pid > 0) {
        ::kill(pid, SIGTERM);
        int raw = 0;
        ::waitpid(pid, &raw, 0);
    }
}

namespace {
// Whether an X server takes a connection at DISPLAY (SDL opens and closes one).
bool DisplayAnswers() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return false;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}
}  // namespace

std::string EnsureDisplay(std::unique_ptr<VirtualDisplay>& owned, std::string& error, DisplayChoice choice) {
    const char* current = std::getenv("DISPLAY");
    const std::string before = current != nullptr ? current : "";
    const auto currentWorks = [&] { return !before.empty() && DisplayAnswers(); };
    if (choice == DisplayChoice::PreferCurrent && currentWorks()) {
        return before;
    }
    owned = VirtualDisplay::Start(error);
    if (owned) {
        ::setenv("DISPLAY", owned->name().c_str(), 1);
        return owned->name();
    }
    // Start has failed and left DISPLAY alone, so this still probes the caller's own server.
    if (choice == DisplayChoice::PreferVirtual && currentWorks()) {
        error.clear();
        return before;
    }
    // Both choices have probed a non-empty DISPLAY by now, so the message can say that it does not
    // answer.
    if (!before.empty()) {
        error += "; and no X server answers at DISPLAY=" + before;
    }
    return {};
}
