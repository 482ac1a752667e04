#include "engine/log/Format.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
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
    // The shortest form of any double fits in 32 bytes; its fixed form can take over 300.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof(buf), value);
    std::string s(buf, res.ec == std::errc() ? res.ptr : buf);
    // to_chars picks scientific form for large magnitudes; the log wants plain digits
    // for everything a player can see (coins, hit points). A tiny number's plain digits would
    // not fit a line (1e-60 is 62 zeros): it keeps the scientific form.
    if (s.find('e') != std::string::npos && std::fabs(value) < 1e15) {
        const auto fixed = std::to_chars(buf, buf + sizeof(buf), value, std::chars_format::fixed);
        if (fixed.ec == std::errc()) {
            s.assign(buf, fixed.ptr);
        }
    }
    if (s == "-0") {
        s = "0";
    }
    return s;
}
}  // namespace

std::string FixedDecimals(double value, int decimals) {
    if (!std::isfinite(value)) {
        return Shortest(value);
    }
    // Measured first: a huge value has hundreds of digits before the point.
    const int size = std::snprintf(nullptr, 0, "%.*f", decimals, value);
    if (size <= 0) {
        return Shortest(value);
    }
    std::string out(static_cast<size_t>(size) + 1, '\0');
    std::snprintf(out.data(), out.size(), "%.*f", decimals, value);
    out.resize(static_cast<size_t>(size));
    return out;
}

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

namespace {
// Length of the UTF-8 sequence at `text[i]` of a code point a terminal shows as a character
// (U+00A0 on, no C1 controls, no overlong or surrogate forms); 0 when it is none.
size_t ShowableUtf8At(std::string_view text, size_t i) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const unsigned char lead = b(0);
    size_t length = 0;
    std::uint32_t point = 0;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        point = lead & 0x1fu;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        point = lead & 0x0fu;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        point = lead & 0x07u;
    } else {
        return 0;
    }
    if (i + length > text.size()) {
        return 0;
    }
    for (size_t k = 1; k < length; ++k) {
        if ((b(k) & 0xc0u) != 0x80u) {
            return 0;
        }
        point = (point << 6) | (b(k) & 0x3fu);
    }
    const std::uint32_t smallest[] = {0, 0, 0xa0, 0x800, 0x10000};
    if (point < smallest[length] || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff)) {
        return 0;
    }
    return length;
}
}  // namespace

std::string OneLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto u = static_cast<unsigned char>(text[i]);
        if (u >= 0x20 && u < 0x7f) {
            out += text[i++];
            continue;
        }
        if (const size_t length = u >= 0x80 ? ShowableUtf8At(text, i) : 0; length > 0) {
            out.append(text.substr(i, length));
            i += length;
            continue;
        }
        static const char digits[] = "0123456789abcdef";
        out += "\\x";
        out += digits[u >> 4];
        out += digits[u & 0x0f];
        ++i;
    }
    return out;
}
