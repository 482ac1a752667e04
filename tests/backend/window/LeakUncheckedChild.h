#pragma once

// Under AddressSanitizer, a test that opens a window in its own process runs again in a child
// process with leak checks off: SDL's D-Bus connection and Mesa's drivers (unloaded at exit, so
// their frames cannot even be named in a suppression) keep blocks until exit that are not ours.
// Memory errors stay checked in the child; everything else in the suite keeps its leak checks.

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

// True in the process that must not open the window itself.
inline bool WindowWouldLeakHere() {
#if defined(__SANITIZE_ADDRESS__)
    return std::getenv("HOMESTEAD_LEAK_UNCHECKED_CHILD") == nullptr;
#else
    return false;
#endif
}

// Runs the current test in such a child and records its verdict; true when it did (the caller
// then returns without running the test itself).
inline bool RanInLeakUncheckedChild() {
    if (!WindowWouldLeakHere()) {
        return false;
    }
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::vector<std::string> words = {"/proc/self/exe",
                                      std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name()};
    std::vector<std::string> env = {"HOMESTEAD_LEAK_UNCHECKED_CHILD=1"};
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        if (entry.rfind("ASAN_OPTIONS=", 0) != 0) {
            env.push_back(entry);
        }
    }
    const char* asan = std::getenv("ASAN_OPTIONS");
    env.push_back(std::string("ASAN_OPTIONS=") + (asan != nullptr ? std::string(asan) + ":" : "") + "detect_leaks=0");
    std::vector<char*> argv;
    for (std::string& w : words) {
        argv.push_back(w.data());
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& e : env) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    int raw = 0;
    const bool waited = pid > 0 && ::waitpid(pid, &raw, 0) == pid;
    EXPECT_TRUE(waited && WIFEXITED(raw) && WEXITSTATUS(raw) == 0)
        << "the test failed in its child process; run it alone with HOMESTEAD_LEAK_UNCHECKED_CHILD=1 to see why";
    return true;
}
