#include "engine/replay/InputScript.h"

#include "engine/log/Format.h"
#include "engine/loop/Engine.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <type_traits>

namespace {
// A generous bound for hand-written or recorded scripts; a stray huge file is refused rather
// than read into memory.
constexpr off_t MaxScriptBytes = 64 * 1024 * 1024;
// A line of an event is some 30 bytes; this leaves room for long comments. Checked while the
// file is read, so a hostile one-line file never sits in memory whole, nor split into words.
constexpr size_t MaxLineBytes = 4096;
// A script drives a run that is meant to end: no event may wait longer than one day of game time.
constexpr double MaxScriptTime = 86400.0;
constexpr size_t MaxQuotedChars = 40;
// Matches the engine's frame clock, which adds 1/60 up and drifts by a few ulps.
constexpr double DueSlack = 1e-9;

// A token as it can be shown inside a one-line message: control and non-ASCII bytes escaped,
// long tokens cut.
std::string Shown(std::string_view token) {
    std::string out;
    size_t shown = 0;
    for (const char c : token) {
        if (shown == MaxQuotedChars) {
            out += "...";
            break;
        }
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u >= 0x7f || c == '\\' || c == '\'') {
            char buf[8];
            std::snprintf(buf, sizeof(buf), "\\x%02x", u);
            out += buf;
        } else {
            out += c;
        }
        ++shown;
    }
    return out;
}

std::string Quoted(std::string_view token) { return "'" + Shown(token) + "'"; }

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::vector<std::string_view> Tokens(std::string_view line) {
    const size_t hash = line.find('#');
    if (hash != std::string_view::npos) {
        line = line.substr(0, hash);
    }
    std::vector<std::string_view> tokens;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsSpace(line[i])) {
            ++i;
        }
        const size_t start = i;
        while (i < line.size() && !IsSpace(line[i])) {
            ++i;
        }
        if (i > start) {
            tokens.push_back(line.substr(start, i - start));
        }
    }
    return tokens;
}

// The parse of one line: an event, nothing (blank or comment), or a problem.
struct LineResult {
    std::optional<ScriptedInput> event;
    std::string problem;
};

LineResult Problem(std::string text) {
    LineResult r;
    r.problem = std::move(text);
    return r;
}

// The value of a decimal too close to 0 for T: what the C library rounds it to (0 or a tiny
// subnormal), or nothing when the token is too large instead.
template <typename T>
std::optional<T> Underflowed(std::string_view token) {
    const std::string text(token);
    char* end = nullptr;
    errno = 0;
    const T value = std::is_same_v<T, float> ? static_cast<T>(std::strtof(text.c_str(), &end))
                                             : static_cast<T>(std::strtod(text.c_str(), &end));
    if (std::isinf(value) || std::fabs(value) >= static_cast<T>(1)) {
        return std::nullopt;
    }
    return value;
}

template <typename T>
std::optional<std::string> ParseNumber(std::string_view token, const char* what, T& value) {
    const char* end = token.data() + token.size();
    const auto [ptr, ec] = std::from_chars(token.data(), end, value);
    if (ec == std::errc::result_out_of_range && ptr == end) {
        // 1e-400 is a number, only one too small to tell from 0; 1e400 is beyond any.
        if (const std::optional<T> tiny = Underflowed<T>(token)) {
            value = *tiny;
            return std::nullopt;
        }
        return std::string(what) + " " + Quoted(token) + " is not a finite number";
    }
    if (ec == std::errc::result_out_of_range) {
        return std::string("bad ") + what + " " + Quoted(token);
    }
    if (ec != std::errc() || ptr != end) {
        return std::string("bad ") + what + " " + Quoted(token);
    }
    if (!std::isfinite(value)) {
        return std::string(what) + " " + Quoted(token) + " is not a finite number";
    }
    return std::nullopt;
}

std::string Extra(const std::vector<std::string_view>& tokens, size_t expected) {
    return "unexpected " + Quoted(tokens[expected]) + " after the event";
}

LineResult ParseKeyEvent(const std::vector<std::string_view>& tokens, ScriptedInput in) {
    if (tokens.size() < 3) {
        return Problem("missing key action (down or up)");
    }
    if (tokens[2] == "down") {
        in.event.kind = InputEvent::Kind::KeyDown;
    } else if (tokens[2] == "up") {
        in.event.kind = InputEvent::Kind::KeyUp;
    } else {
        return Problem("unknown key action " + Quoted(tokens[2]) + " (expected down or up)");
    }
    if (tokens.size() < 4) {
        return Problem("missing key name");
    }
    const std::optional<KeyCode> key = ParseKeyName(tokens[3]);
    if (!key) {
        return Problem("unknown key " + Quoted(tokens[3]));
    }
    if (tokens.size() > 4) {
        return Problem(Extra(tokens, 4));
    }
    in.event.key = *key;
    LineResult r;
    r.event = in;
    return r;
}

LineResult ParsePointerEvent(const std::vector<std::string_view>& tokens, ScriptedInput in) {
    if (tokens.size() < 3) {
        return Problem("missing pointer action (down, move or up)");
    }
    const std::string_view action = tokens[2];
    if (action == "up") {
        if (tokens.size() > 3) {
            return Problem(Extra(tokens, 3));
        }
        in.event.kind = InputEvent::Kind::PointerUp;
        LineResult r;
        r.event = in;
        return r;
    }
    if (action == "down") {
        in.event.kind = InputEvent::Kind::PointerDown;
    } else if (action == "move") {
        in.event.kind = InputEvent::Kind::PointerMove;
    } else {
        return Problem("unknown pointer action " + Quoted(action) + " (expected down, move or up)");
    }
    if (tokens.size() < 4) {
        return Problem("missing X");
    }
    if (tokens.size() < 5) {
        return Problem("missing Y");
    }
    if (tokens.size() > 5) {
        return Problem(Extra(tokens, 5));
    }
    float x = 0.0f;
    float y = 0.0f;
    if (auto bad = ParseNumber(tokens[3], "X", x)) {
        return Problem(*bad);
    }
    if (auto bad = ParseNumber(tokens[4], "Y", y)) {
        return Problem(*bad);
    }
    const auto width = static_cast<float>(Screen::width());
    const auto height = static_cast<float>(Screen::height());
    if (x < 0.0f || x > width || y < 0.0f || y > height) {
        return Problem("pointer position " + Shown(tokens[3]) + " " + Shown(tokens[4]) + " is off the " +
                       std::to_string(Screen::width()) + " x " + std::to_string(Screen::height()) + " screen");
    }
    in.event.x = x;
    in.event.y = y;
    LineResult r;
    r.event = in;
    return r;
}

LineResult ParseLine(std::string_view line, double previousTime) {
    const std::vector<std::string_view> tokens = Tokens(line);
    if (tokens.empty()) {
        return {};
    }
    ScriptedInput in;
    if (auto bad = ParseNumber(tokens[0], "time", in.time)) {
        return Problem(*bad);
    }
    if (in.time < 0.0) {
        return Problem("time " + Quoted(tokens[0]) + " is negative");
    }
    if (in.time > MaxScriptTime) {
        return Problem("time " + Quoted(tokens[0]) + " is later than one day of game time (86400 s)");
    }
    if (in.time < previousTime) {
        return Problem("time " + Quoted(tokens[0]) + " is earlier than the event before it (" + Str(previousTime) +
                       ")");
    }
    if (tokens.size() < 2) {
        return Problem("missing verb (key or pointer)");
    }
    if (tokens[1] == "key") {
        return ParseKeyEvent(tokens, in);
    }
    if (tokens[1] == "pointer") {
        return ParsePointerEvent(tokens, in);
    }
    return Problem("unknown verb " + Quoted(tokens[1]) + " (expected key or pointer)");
}
}  // namespace

namespace {
// Reads a script line by line, as it arrives; stops at the first problem. A line ends at "\n",
// "\r\n" or a lone "\r" (an old Mac editor's end); a UTF-8 byte-order mark before the first
// line is an editor's mark, not text.
class ScriptReader {
public:
    // False once a problem was found: stop feeding.
    bool Feed(std::string_view chunk) {
        for (const char c : chunk) {
            if (stopped) {
                return false;
            }
            if (afterCr && c == '\n') {
                afterCr = false;
                continue;
            }
            afterCr = c == '\r';
            if (c == '\n' || c == '\r') {
                // A line's "\r" counts toward its bytes, as it always has for "\r\n".
                EndLine(c == '\r' ? 1 : 0);
                continue;
            }
            line += c;
            if (line.size() > MaxLineBytes + ByteOrderMarkBytes()) {
                ++lineNumber;
                Fail(TooLong());
            }
        }
        return !stopped;
    }
    // The text has ended: its last line (maybe empty) is read too.
    void End() {
        if (!stopped) {
            EndLine(0);
        }
    }
    InputScriptResult Take() { return std::move(result); }

private:
    static constexpr std::string_view ByteOrderMark = "\xef\xbb\xbf";
    size_t ByteOrderMarkBytes() const {
        return lineNumber == 0 && std::string_view(line).substr(0, 3) == ByteOrderMark ? 3 : 0;
    }
    void EndLine(size_t endBytes) {
        std::string_view text(line);
        text.remove_prefix(ByteOrderMarkBytes());
        ++lineNumber;
        if (text.size() + endBytes > MaxLineBytes) {
            Fail(TooLong());
        } else {
            const LineResult parsed = ParseLine(text, previousTime);
            if (!parsed.problem.empty()) {
                Fail(parsed.problem);
            } else if (parsed.event) {
                previousTime = parsed.event->time;
                result.events.push_back(*parsed.event);
            }
        }
        line.clear();
    }
    static std::string TooLong() { return "line is longer than " + std::to_string(MaxLineBytes) + " bytes"; }
    void Fail(const std::string& problem) {
        stopped = true;
        line.clear();
        line.shrink_to_fit();
        result.events.clear();
        result.events.shrink_to_fit();
        result.error = "input script line " + std::to_string(lineNumber) + ": " + problem;
        result.errorLine = lineNumber;
    }

    InputScriptResult result;
    std::string line;  // the line being read, never more than MaxLineBytes + 1
    bool afterCr = false;
    bool stopped = false;
    double previousTime = 0.0;
    int lineNumber = 0;
};
}  // namespace

InputScriptResult ParseInputScript(std::string_view text) {
    ScriptReader reader;
    if (reader.Feed(text)) {
        reader.End();
    }
    return reader.Take();
}

namespace {
// /dev/null reads as an empty script; any other device or FIFO could wait for ever.
bool IsNullDevice(const struct stat& info) {
    struct stat null {};
    return S_ISCHR(info.st_mode) && ::stat("/dev/null", &null) == 0 && info.st_rdev == null.st_rdev;
}
}  // namespace

InputScriptResult LoadInputScript(const std::string& path) {
    InputScriptResult result;
    const auto fail = [&](const std::string& why) {
        result.error = "cannot read input script " + path + ": " + why;
        return result;
    };
    // Non-blocking: a FIFO with no writer would hold the start for ever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        return fail(std::strerror(errno));
    }
    ScriptReader reader;
    size_t total = 0;
    std::string problem;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        problem = std::strerror(errno);
    } else if (S_ISDIR(info.st_mode)) {
        problem = "it is a folder";
    } else if (!S_ISREG(info.st_mode) && !IsNullDevice(info)) {
        problem = "it is not a regular file";
    } else if (info.st_size > MaxScriptBytes) {
        problem = "it is larger than 64 MiB";
    } else {
        char buf[8192];
        for (;;) {
            const ssize_t n = ::read(fd, buf, sizeof(buf));
            if (n < 0) {
                if (errno == EINTR) {
                    continue;
                }
                problem = std::strerror(errno);
                break;
            }
            if (n == 0) {
                reader.End();
                break;
            }
            total += static_cast<size_t>(n);
            if (total > static_cast<size_t>(MaxScriptBytes)) {
                problem = "it is larger than 64 MiB";
                break;
            }
            if (!reader.Feed(std::string_view(buf, static_cast<size_t>(n)))) {
                break;
            }
        }
    }
    ::close(fd);
    if (!problem.empty()) {
        return fail(problem);
    }
    return reader.Take();
}

InputScriptPlayer::InputScriptPlayer(Engine& engine, std::vector<ScriptedInput> events)
    : engine(engine), events(std::move(events)) {
    hookId = engine.AddFrameStartHook([this] { FeedDueEvents(); });
}

InputScriptPlayer::~InputScriptPlayer() { engine.RemoveFrameStartHook(hookId); }

void InputScriptPlayer::FeedDueEvents() {
    const double now = engine.time().realTime;
    InputState& input = engine.input();
    while (next < events.size() && events[next].time <= now + DueSlack) {
        input.Push(events[next].event);
        ++next;
    }
}
