#pragma once

#include <memory>
#include <string>

// An X server of our own for tests, benchmarks and screenshots on machines without a display:
// Xvfb (software only; Mesa's llvmpipe draws the OpenGL), on a display number it picks itself
// (-displayfd), so runs side by side never collide. Stopped when this goes.
class VirtualDisplay {
public:
    // Starts Xvfb with a screen of `width` x `height`; null, with `error` set, when it cannot
    // (not installed, or it would not start).
    static std::unique_ptr<VirtualDisplay> Start(std::string& error, int width = 1280, int height = 1024);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":N", the value for DISPLAY.
    const std::string& name() const { return display; }

    // Where Xvfb is installed, or empty.
    static std::string FindXvfb();

private:
    VirtualDisplay() = default;
    int pid = -1;
    std::string display;
};

enum class DisplayChoice {
    PreferCurrent,  // DISPLAY if an X server answers there, else a virtual one
    PreferVirtual,  // a virtual one (tests and benchmarks stay off the developer's desktop), else DISPLAY
};

// A display to open windows on: DISPLAY, or a VirtualDisplay started and held in `owned`, with
// DISPLAY set to it for this process and its children. Empty, with `error` set, when neither works.
std::string EnsureDisplay(std::unique_ptr<VirtualDisplay>& owned, std::string& error,
                          DisplayChoice choice = DisplayChoice::PreferCurrent);
