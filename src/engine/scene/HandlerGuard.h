#pragma once

#include <exception>

class Component;

// Runs one of a component's handlers, logging an exception that escapes it instead of ending the
// game. Every system that calls into game code (the scene, physics, animation, UI) goes through it,
// so one faulty handler costs one line on the log and the frame goes on.
template <typename F>
void GuardHandler(const Component& c, const char* handler, F&& f);
void ReportHandlerError(const Component& c, const char* handler, const char* what);

template <typename F>
void GuardHandler(const Component& c, const char* handler, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        ReportHandlerError(c, handler, e.what());
    } catch (...) {
        ReportHandlerError(c, handler, "unknown error");
    }
}
