#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

// A number the user typed (a flag, a store command, an environment variable, a label): the whole
// text is one number of type T, or it is none. No space around it, no '+', nothing after it, and a
// value out of T's range is none too, so every caller refuses the same texts in the same way and
// says so in its own words.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}
