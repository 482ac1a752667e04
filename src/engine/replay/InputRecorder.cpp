/*
 * Turns the input the engine takes into script lines, kept in memory and written to a file at
 * once. The constructor hooks into the engine: Taken handles each event, while the frame hooks
 * notice scene loads and the end of a pause. All text goes through Append. Save closes the file
 * and reports any earlier failure; the destructor unhooks.
 */
#include "engine/replay/InputRecorder.h"

#include "engine/input/KeyCode.h"
#include "engine/loop/Engine.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>

namespace {
std::string Number(const char* format, double value) {
    char buf[64];
    std::snprintf(buf, sizeof(buf), format, value);
    return buf;
}
}  // namespace

std::string InputScriptLine(double time, const InputEvent& e) {
    std::string line = Number("%.17g", time);
    // Nine significant digits bring a float back exactly; the double time above needs seventeen.
    const auto at = [&e] { return " " + Number("%.9g", e.x) + " " + Number("%.9g", e.y); };
    switch (e.kind) {
        case InputEvent::Kind::PointerDown:
            line += " pointer down" + at();
            break;
        case InputEvent::Kind::PointerMove:
            line += " pointer move" + at();
            break;
        case InputEvent::Kind::PointerUp:
            line += " pointer up";
            break;
        case InputEvent::Kind::KeyDown:
            line += " key down " + KeyName(e.key);
            break;
        case InputEvent::Kind::KeyUp:
            line += " key up " + KeyName(e.key);
            break;
    }
    return line + "\n";
}

InputRecorder::InputRecorder(Engine& engine, std::string path) : engine(engine), path(std::move(path)) {
    // O_NONBLOCK keeps a FIFO without a reader from holding the start. A failed open is only
    // remembered here; Save reports it.
    fd = ::open(this->path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
    writeFailed = fd < 0;
    Append("# Recorded by homestead --record; replay with --headless --input FILE and the same --seed.\n");
    loadsSeen = engine.SceneLoadCount();
    engine.input().onTaken = [this](const InputEvent& e) { Taken(e); };
    startHook = engine.AddFrameStartHook([this] { FrameStart(); });
    // Counting again at frame end accepts loads made inside a frame, so FrameStart sees a
    // difference only for those made between frames.
    endHook = engine.AddFrameEndHook([this] { loadsSeen = this->engine.SceneLoadCount(); });
}

InputRecorder::~InputRecorder() {
    if (fd >= 0) {
        ::close(fd);
    }
    // The callbacks hold this object's address, so they must go before it does.
    engine.input().onTaken = nullptr;
    engine.RemoveFrameStartHook(startHook);
    engine.RemoveFrameEndHook(endHook);
}

void InputRecorder::FrameStart() {
    if (ended) {
        return;
    }
    if (engine.SceneLoadCount() != loadsSeen) {
        // Loaded between game frames: from a pause panel.
        ended = true;
        Append("# " + Number("%.17g", engine.time().realTime) +
               ": a scene was loaded from the pause panel; the rest of the session is not in this script\n");
        return;
    }
    // Set only when an event was dropped during the pause; a pause without input adds no line.
    if (wasPaused) {
        wasPaused = false;
        const Vector3 p = engine.input().pointerPosition;
        Append(InputScriptLine(engine.time().realTime, {InputEvent::Kind::PointerMove, p.x, p.y, KeyCode::None}));
    }
}

void InputRecorder::Taken(const InputEvent& e) {
    if (ended) {
        return;
    }
    if (engine.paused()) {
        wasPaused = true;
        return;
    }
    InputEvent kept = e;
    // Only these two kinds carry a position into the script. On a screen 1080 wide, x 1100 is
    // written as 1080, which the script parser still accepts.
    if (kept.kind == InputEvent::Kind::PointerDown || kept.kind == InputEvent::Kind::PointerMove) {
        // A player's pointer never leaves the screen (the window keeps it on the edge), but a bot's
        // may, and a script cannot say so: it is written on the edge, and the line before says so.
        const float x = std::clamp(kept.x, 0.0f, static_cast<float>(Screen::width()));
        const float y = std::clamp(kept.y, 0.0f, static_cast<float>(Screen::height()));
        if (x != kept.x || y != kept.y) {
            Append("# off the screen at " + Number("%.9g", kept.x) + " " + Number("%.9g", kept.y) +
                   "; the replay differs from here\n");
            kept.x = x;
            kept.y = y;
        }
    }
    Append(InputScriptLine(engine.time().realTime, kept));
}

// Straight to the file, no buffer of ours in between: what the kernel has survives the process.
void InputRecorder::Append(const std::string& text) {
    script += text;
    const char* data = text.data();
    size_t left = text.size();
    // A write may take only part of the text, so the loop goes on from there. After a failure
    // nothing more is written, so the file never resumes past a gap.
    while (fd >= 0 && !writeFailed && left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            writeFailed = true;
            break;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
}

bool InputRecorder::Save(std::string& error) {
    // A failing close can mean lost data, so it counts as a failed write.
    if (fd >= 0 && ::close(fd) != 0) {
        writeFailed = true;
    }
    // Keeps the destructor from closing the descriptor again.
    fd = -1;
    if (writeFailed) {
        error = "cannot write the recorded input to " + path;
        return false;
    }
    return true;
}
