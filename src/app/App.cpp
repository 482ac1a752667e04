#include "app/App.h"

#include <cstdio>

int RunHomestead(int, char**) {
    std::puts("homestead: not yet playable");
    return 0;
}
