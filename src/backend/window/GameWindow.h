#pragma once

#include "backend/image/Png.h"

#include <memory>
#include <string>

struct SDL_Window;

struct WindowSettings {
    std::string title = "Homestead Arcade";
    int width = 540;   // window coordinates; shrunk to fit a smaller display, keeping 9:16
    int height = 960;
    bool vsync = true;
    // Where the window was last time (window coordinates of the desktop); used only when the whole
    // rectangle still fits inside a display's usable area, else the window is centred.
    bool placed = false;
    int x = 0;
    int y = 0;
    bool fullscreen = false;
};

// A window rectangle on the desktop.
struct WindowGeometry {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The SDL window and its OpenGL 3.3 core context (through libepoxy), portrait, resizable and
// high-DPI aware. Owns SDL's video subsystem while it lives; one at a time.
class GameWindow {
public:
    // Null, with `error` set, when there is no display or no OpenGL 3.3.
    static std::unique_ptr<GameWindow> Open(const WindowSettings& settings, std::string& error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // In window coordinates, what mouse and touch events are given in.
    void WindowSize(int& width, int& height) const;
    // In pixels, what OpenGL draws into (larger than the window size on a high-DPI screen).
    void DrawableSize(int& width, int& height) const;
    void Swap();
    // The window's place and size while not fullscreen (what to restore next time).
    WindowGeometry Geometry() const;
    // The refresh rate of the display the window is on, in Hz; 0 when SDL cannot tell.
    int RefreshRate() const;
    // Full screen on or off (a desktop-sized borderless window; the picture stays letterboxed).
    bool SetFullscreen(bool on);
    bool fullscreen() const;
    // Whether swapping waits for the display (then the loop needs no pacing of its own).
    bool vsync() const { return syncedSwap; }
    // The back buffer as drawn so far (call before Swap), top row first, opaque.
    PixelImage ReadBackBuffer() const;
    // What the driver says it is ("llvmpipe (LLVM 15.0.6, 256 bits)").
    std::string RendererName() const;
    // Mesa's llvmpipe or softpipe, or another CPU rasteriser: every pixel costs.
    bool SoftwareRenderer() const;
    // Multisampling for the renderer: 4 on a GPU, none on a software rasteriser (it would draw
    // every sample on the CPU); HOMESTEAD_MSAA=N overrides.
    int PreferredSamples() const;


private:
    GameWindow() = default;
    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool syncedSwap = false;
    int windowedWidth = 0;
    int windowedHeight = 0;
    int windowedX = 0;
    int windowedY = 0;
};
