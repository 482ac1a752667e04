// Builds without SDL2/OpenGL still link: asking them for a window is a usage error.

#include "app/WindowRunner.h"

#include <cstdio>

int RunInWindow(Engine&, const RunOptions&, std::shared_ptr<void>) {
    std::fprintf(stderr, "homestead: %s\n", NoWindowSupportMessage);
    return 2;
}
