#pragma once

#include <memory>

class Scene;
class InputState;

// Routes pointer presses to the scene's UI buttons (hit-tested in canvas units), topmost first.
class UiSystem {
public:
    explicit UiSystem(Scene& scene);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    void ProcessPointer(InputState& input);

    struct Impl;
    Impl& impl() const { return *pimpl; }

private:
    std::unique_ptr<Impl> pimpl;
};
