#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/prefs/PrefsTestFolder.h"

// A program run with its output (stdout and stderr together) caught in a file of `scratch`.
struct ToolResult {
    int status = -1;  // exit status, or 128 + signal
    std::string output;
};

// Runs `words` (the program by path, or by name on PATH) in `workDir`, with the environment of
// this process plus `extraEnv` ("NAME=value").
inline ToolResult RunTool(const PrefsTestFolder& scratch, std::vector<std::string> words, const std::string& workDir,
                          const std::vector<std::string>& extraEnv = {}) {
    const std::string outPath = scratch.Path(".tool-output");
    std::vector<char*> argv;
    for (std::string& w : words) {
        argv.push_back(w.data());
    }
    argv.push_back(nullptr);

    ToolResult result;
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, 1);
        ::dup2(out, 2);
        if (::chdir(workDir.c_str()) != 0) {
            ::_exit(126);
        }
        for (const std::string& e : extraEnv) {
            ::putenv(const_cast<char*>(e.c_str()));
        }
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    int raw = 0;
    if (pid > 0 && ::waitpid(pid, &raw, 0) == pid) {
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    }
    result.output = ReadWholeFile(outPath);
    ::unlink(outPath.c_str());
    return result;
}

// Whether `program` can be found on PATH.
inline bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string rest = path != nullptr ? path : "";
    while (!rest.empty()) {
        const size_t colon = rest.find(':');
        const std::string dir = rest.substr(0, colon);
        if (!dir.empty() && ::access((dir + "/" + program).c_str(), X_OK) == 0) {
            return true;
        }
        rest = colon == std::string::npos ? "" : rest.substr(colon + 1);
    }
    return false;
}
