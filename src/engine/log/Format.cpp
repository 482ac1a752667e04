#include "engine/log/Format.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace {
template <typename T>
std::string Shortest(T value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof(buf), value);
    std::string s(buf, res.ptr);
    // to_chars picks scientific form for large magnitudes; the log wants plain digits
    // for everything a player can see (coins, hit points).
    if (s.find('e') != std::string::npos && std::fabs(value) < 1e15) {
        const auto fixed = std::to_chars(buf, buf + sizeof(buf), value, std::chars_format::fixed);
        s.assign(buf, fixed.ptr);
    }
    if (s == "-0") {
        s = "0";
    }
    return s;
}
}  // namespace

std::string Str(float value) { return Shortest(value); }
std::string Str(double value) { return Shortest(value); }
std::string Str(int value) { return std::to_string(value); }
std::string Str(long long value) { return std::to_string(value); }
std::string Str(bool value) { return value ? "True" : "False"; }
std::string Str(const std::string& value) { return value; }
std::string Str(const char* value) { return value; }

std::string Format(const std::string& pattern, std::initializer_list<std::string> args) {
    const std::vector<std::string> list(args);
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            const size_t close = pattern.find('}', i);
            if (close != std::string::npos && close > i + 1) {
                int index = 0;
                const auto res = std::from_chars(pattern.data() + i + 1, pattern.data() + close, index);
                if (res.ec == std::errc() && res.ptr == pattern.data() + close && index >= 0 &&
                    static_cast<size_t>(index) < list.size()) {
                    out += list[static_cast<size_t>(index)];
                    i = close;
                    continue;
                }
            }
        }
        out += pattern[i];
    }
    return out;
}
