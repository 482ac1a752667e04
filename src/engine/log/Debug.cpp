/*
 * Stamps each log message with frame and time, then hands it in turn to stderr, a JSON Lines file
 * and the registered listeners. The settings for all three live in one shared Sinks object, which
 * the LogSinks functions change and Debug::Write reads; there is no locking, so calls must come
 * from one thread at a time. LogCapture is a listener bound to an object's lifetime that stores a
 * copy of each entry for later queries.
 */
#include "engine/log/Debug.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>

#include <nlohmann/json.hpp>

namespace {
struct Sinks {
    bool stderrOn = true;
    LogLevel stderrLevel = LogLevel::Info;
    std::unique_ptr<std::ofstream> jsonl;
    std::string jsonlPath;
    bool jsonlFailureReported = false;
    std::function<void(long long&, double&)> clock;
    std::map<int, std::function<void(const LogEntry&)>> listeners;
    int nextId = 1;
};

// Built on first use, so a static initialiser in another source file can already log.
Sinks& sinks() {
    static Sinks s;
    return s;
}

// Info is 0, Warning 1 and Error 2: the enum must stay ordered from least to most severe.
int Rank(LogLevel l) { return static_cast<int>(l); }
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

std::string JsonLine(const LogEntry& e) {
    // Contract: docs/CONTRACT.md (the --log file's fields).
    // Invalid UTF-8 must not abort a run: replace it rather than throw.
    const nlohmann::json j = {{"frame", e.frame}, {"time", e.time}, {"level", LogLevelName(e.level)},
                              {"message", e.message}};
    // The -1 keeps the object on one line, as JSON Lines needs, and a line break inside the
    // message is escaped. The false leaves non-ASCII text as UTF-8.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

namespace Debug {
void Write(LogLevel level, std::string_view message) {
    Sinks& s = sinks();
    LogEntry e;
    e.level = level;
    e.message.assign(message);
    // Without a clock the entry keeps frame 0 and time 0.0.
    if (s.clock) {
        s.clock(e.frame, e.time);
    }
    // The level limits stderr alone; the file and the listeners still get the entry.
    if (s.stderrOn && Rank(level) >= Rank(s.stderrLevel)) {
        std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), e.message.c_str());
    }
    if (s.jsonl) {
        // Cleared so that an old error is not reported as the cause of this write's failure.
        errno = 0;
        *s.jsonl << JsonLine(e) << '\n';
        // Flushing each entry brings a full disk to light at this message and hands the line to
        // the system before a possible crash.
        s.jsonl->flush();
        if (!*s.jsonl && !s.jsonlFailureReported) {
            // A full disk must not pass in silence, nor fill the terminal: said once per log.
            s.jsonlFailureReported = true;
            // Saved before fprintf, which may change errno.
            const int error = errno;
            std::fprintf(stderr, "homestead: cannot write the log file %s%s%s; the run goes on without it\n",
                         s.jsonlPath.c_str(), error != 0 ? ": " : "", error != 0 ? std::strerror(error) : "");
        }
    }
    if (!s.listeners.empty()) {
        // A listener may remove itself (or others) while we walk: walk a copy of the ids.
        std::vector<int> ids;
        ids.reserve(s.listeners.size());
        for (const auto& kv : s.listeners) {
            ids.push_back(kv.first);
        }
        // Each id is looked up again because an earlier listener may have removed it. A listener
        // added during the loop starts with the next message.
        for (const int id : ids) {
            const auto it = s.listeners.find(id);
            if (it != s.listeners.end()) {
                it->second(e);
            }
        }
    }
}
void Log(std::string_view message) { Write(LogLevel::Info, message); }
void LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
void LogError(std::string_view message) { Write(LogLevel::Error, message); }
}  // namespace Debug

namespace LogSinks {
void SetStderr(bool enabled) { sinks().stderrOn = enabled; }
void SetStderrLevel(LogLevel level) { sinks().stderrLevel = level; }
bool OpenJsonLines(const std::string& path) {
    auto f = std::make_unique<std::ofstream>(path, std::ios::out | std::ios::trunc);
    // Checked before the sinks are touched, so a failed open leaves the current log in use.
    if (!*f) {
        return false;
    }
    sinks().jsonl = std::move(f);
    sinks().jsonlPath = path;
    sinks().jsonlFailureReported = false;
    return true;
}
void CloseJsonLines() {
    Sinks& s = sinks();
    if (s.jsonl) {
        s.jsonl->close();
        // Closing writes out what is still buffered, so a failure may first show here; one already
        // reported is not repeated.
        if (s.jsonl->fail() && !s.jsonlFailureReported) {
            s.jsonlFailureReported = true;
            std::fprintf(stderr, "homestead: cannot write the log file %s; its end is lost\n", s.jsonlPath.c_str());
        }
    }
    s.jsonl.reset();
}
void SetClock(std::function<void(long long&, double&)> clock) { sinks().clock = std::move(clock); }
int AddListener(std::function<void(const LogEntry&)> listener) {
    Sinks& s = sinks();
    // Ids are not reused, so an old id cannot remove a newer listener.
    const int id = s.nextId++;
    s.listeners.emplace(id, std::move(listener));
    return id;
}
void RemoveListener(int id) { sinks().listeners.erase(id); }
}  // namespace LogSinks

LogCapture::LogCapture() {
    // The listener holds this object's address, so the object must stay in place until its
    // destructor removes the listener; that is why copying is deleted.
    id = LogSinks::AddListener([this](const LogEntry& e) { entries.push_back(e); });
}
LogCapture::~LogCapture() { LogSinks::RemoveListener(id); }

std::vector<std::string> LogCapture::Messages() const {
    std::vector<std::string> out;
    out.reserve(entries.size());
    for (const auto& e : entries) {
        out.push_back(e.message);
    }
    return out;
}
std::vector<std::string> LogCapture::Messages(LogLevel level) const {
    std::vector<std::string> out;
    for (const auto& e : entries) {
        if (e.level == level) {
            out.push_back(e.message);
        }
    }
    return out;
}
// Compares whole messages, not parts: after logging "level won", Contains("won") is false.
bool LogCapture::Contains(std::string_view message) const { return Count(message) > 0; }
int LogCapture::Count(std::string_view message) const {
    int n = 0;
    for (const auto& e : entries) {
        if (e.message == message) {
            ++n;
        }
    }
    return n;
}
