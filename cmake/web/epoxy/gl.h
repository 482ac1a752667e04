#pragma once

// The browser build has no libepoxy: WebGL2 is OpenGL ES 3.0, whose entry points emscripten
// links directly.
#include <GLES3/gl3.h>
