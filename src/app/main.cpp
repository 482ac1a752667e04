/*
 * Starts the browser build or the command-line build, whichever is compiled.
 */
#include "app/App.h"
#include "app/BrowserStart.h"

int main(int argc, char** argv) {
#ifdef __EMSCRIPTEN__
    (void)argc;
    (void)argv;
    return RunInBrowser();
#else
    return RunHomestead(argc, argv);
#endif
}
