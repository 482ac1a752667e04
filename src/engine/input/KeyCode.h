#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Escape, Space, Return, Backspace, Tab, LeftShift, RightShift, LeftControl, RightControl,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    Count
};

// "A", "7", "Escape", "Space", ... as written in input scripts.
// Contract: docs/CONTRACT.md (input scripts: the key names).
std::optional<KeyCode> ParseKeyName(std::string_view name);
std::string KeyName(KeyCode key);
