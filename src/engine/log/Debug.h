#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

struct LogEntry {
    long long frame = 0;
    double time = 0.0;
    LogLevel level = LogLevel::Info;
    std::string message;
};

// One entry as a line of --log (JSON Lines): frame, time, level and message.
std::string JsonLine(const LogEntry& entry);

// The game's debug log. Messages are kept exactly as given: colour tags and line breaks are
// part of the text, tests compare them byte for byte.
namespace Debug {
void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void Write(LogLevel level, std::string_view message);
}  // namespace Debug

// Where log messages go. Sinks are process-wide; the engine stamps frame and time.
namespace LogSinks {
// Human-readable lines on stderr; on by default, off for tests and quiet runs.
void SetStderr(bool enabled);
// Only messages at or above this level reach stderr.
void SetStderrLevel(LogLevel level);
// JSON Lines file; returns false (and logs nothing) when the file cannot be opened. A write
// that fails later (a full disk) is reported once on stderr, "homestead: cannot write the log
// file PATH: ...", and the run goes on.
bool OpenJsonLines(const std::string& path);
void CloseJsonLines();
// Frame/time stamp for entries; the engine installs it while it runs.
void SetClock(std::function<void(long long& frame, double& time)> clock);
// Extra observers (the headless runner counts level ends through this).
int AddListener(std::function<void(const LogEntry&)> listener);
void RemoveListener(int id);
}  // namespace LogSinks

// Collects every message while alive; tests read it.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries; }
    std::vector<std::string> Messages() const;
    std::vector<std::string> Messages(LogLevel level) const;
    bool Contains(std::string_view message) const;
    int Count(std::string_view message) const;
    void Clear() { entries.clear(); }

private:
    std::vector<LogEntry> entries;
    int id = 0;
};
