/*
 * Converts between key names and KeyCode values in both directions. Letters and digits are
 * computed from their offset in the enum, so A to Z and Alpha0 to Alpha9 must stay consecutive
 * there. The right arrow is handled on its own, and the other named keys come from a table that
 * both functions search from the top.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <utility>

namespace {
struct Named {
    const char* name;
    KeyCode key;
};
// "Return" must stay before "Enter": both parse to KeyCode::Return, and KeyName writes the first
// row that matches. The size must equal the number of rows, as a spare row would hold a null name.
constexpr std::array<Named, 13> kSpecial{{{"Escape", KeyCode::Escape},
                                          {"Space", KeyCode::Space},
                                          {"Return", KeyCode::Return},
                                          {"Enter", KeyCode::Return},
                                          {"Backspace", KeyCode::Backspace},
                                          {"Tab", KeyCode::Tab},
                                          {"LeftShift", KeyCode::LeftShift},
                                          {"RightShift", KeyCode::RightShift},
                                          {"LeftControl", KeyCode::LeftControl},
                                          {"RightControl", KeyCode::RightControl},
                                          {"Up", KeyCode::UpArrow},
                                          {"Down", KeyCode::DownArrow},
                                          {"Left", KeyCode::LeftArrow}}};
}  // namespace

std::optional<KeyCode> ParseKeyName(std::string_view name) {
    if (name.size() == 1) {
        const char c = name[0];
        // 'C' is 2 past 'A', so it gives KeyCode::A + 2, which is KeyCode::C; 'c' gives the same.
        if (c >= 'A' && c <= 'Z') {
            return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'A'));
        }
        if (c >= 'a' && c <= 'z') {
            return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'a'));
        }
        if (c >= '0' && c <= '9') {
            return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0'));
        }
        return std::nullopt;
    }
    if (name == "Right") {
        return KeyCode::RightArrow;
    }
    // Unlike single letters, these names must match in case: "escape" gives nullopt.
    for (const auto& n : kSpecial) {
        if (name == n.name) {
            return n.key;
        }
    }
    return std::nullopt;
}

std::string KeyName(KeyCode key) {
    const int k = static_cast<int>(key);
    if (key >= KeyCode::A && key <= KeyCode::Z) {
        return std::string(1, static_cast<char>('A' + (k - static_cast<int>(KeyCode::A))));
    }
    if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9) {
        return std::string(1, static_cast<char>('0' + (k - static_cast<int>(KeyCode::Alpha0))));
    }
    if (key == KeyCode::RightArrow) {
        return "Right";
    }
    for (const auto& n : kSpecial) {
        if (n.key == key) {
            return n.name;
        }
    }
    // KeyCode::None ends here, but ParseKeyName does not accept "None", so this name does not
    // convert back.
    return "None";
}
