#include "engine/host/WindowControl.h"

namespace {
std::function<void(bool)>& Handler() {
    static std::function<void(bool)> handler;
    return handler;
}
}  // namespace

namespace WindowControl {
void SetFullscreenHandler(std::function<void(bool on)> handler) { Handler() = std::move(handler); }

bool RequestFullscreen(bool on) {
    if (!Handler()) {
        return false;
    }
    Handler()(on);
    return true;
}
}  // namespace WindowControl
