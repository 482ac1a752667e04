#pragma once

// What a game sends on a bar type's UpdateProgress channel: the new current value.
template <typename T>
struct UpdateData {
    float CurrentValue = 0.0f;
};
