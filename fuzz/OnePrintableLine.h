#pragma once

// What the readers say goes to a terminal and into one log line: whatever the input, a message
// is one line of printable ASCII, never a control byte, a NUL or a stray byte from memory.
#include <string_view>

inline bool IsOnePrintableLine(std::string_view text) {
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u > 0x7e) {
            return false;
        }
    }
    return true;
}
