#pragma once

// The browser build's C++ library (emscripten 3.1.6 ships libc++ 13) lacks a few C++20 pieces the
// game uses: std::bit_cast and the floating-point std::to_chars / std::from_chars. This header is
// force-included into every file of that build only (cmake/Web.cmake) and fills them in, so the
// game's own code calls the standard names everywhere. Newer libc++ and libstdc++ never see it.

#include <charconv>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <type_traits>

namespace std {

template <class To, class From>
    requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}

}  // namespace std

namespace libcxx_compat {

// What std::from_chars accepts and strtod does too much of: no leading space or '+', no hex
// ("0x1" reads as the 0 only), and out of range (under- or overflow) reported, not a value.
template <class T>
std::from_chars_result ParseFloating(const char* first, const char* last, T& value) {
    if (first == last || *first == ' ' || *first == '\t' || *first == '\n' || *first == '+') {
        return {first, std::errc::invalid_argument};
    }
    std::string text(first, last);  // strtod wants a terminated string
    const size_t sign = text[0] == '-' ? 1 : 0;
    if (text.size() > sign + 1 && text[sign] == '0' && (text[sign + 1] == 'x' || text[sign + 1] == 'X')) {
        text.resize(sign + 1);
    }
    char* end = nullptr;
    errno = 0;
    const T read = std::is_same_v<T, float> ? static_cast<T>(std::strtof(text.c_str(), &end))
                                            : static_cast<T>(std::strtod(text.c_str(), &end));
    const char* stop = first + (end - text.c_str());
    if (end == text.c_str()) {
        return {first, std::errc::invalid_argument};
    }
    if (errno == ERANGE) {
        return {stop, std::errc::result_out_of_range};
    }
    value = read;
    return {stop, std::errc()};
}

// The shortest text that reads back as the same value, which is what std::to_chars writes.
template <class T>
std::to_chars_result WriteFloating(char* first, char* last, T value, bool fixed) {
    const int most = fixed ? 400 : (std::is_same_v<T, float> ? 9 : 17);
    char buf[512];
    for (int digits = fixed ? 0 : 1; digits <= most; ++digits) {
        std::snprintf(buf, sizeof buf, fixed ? "%.*f" : "%.*g", digits, static_cast<double>(value));
        const T back = std::is_same_v<T, float> ? static_cast<T>(std::strtof(buf, nullptr))
                                                : static_cast<T>(std::strtod(buf, nullptr));
        if (back == value) {
            break;
        }
    }
    const size_t n = std::strlen(buf);
    if (static_cast<size_t>(last - first) < n) {
        return {last, std::errc::value_too_large};
    }
    std::memcpy(first, buf, n);
    return {first + n, std::errc()};
}

}  // namespace libcxx_compat

namespace std {

inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
    return libcxx_compat::ParseFloating(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    return libcxx_compat::ParseFloating(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, float value) {
    return libcxx_compat::WriteFloating(first, last, value, false);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return libcxx_compat::WriteFloating(first, last, value, false);
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format format) {
    return libcxx_compat::WriteFloating(first, last, value, format == chars_format::fixed);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format) {
    return libcxx_compat::WriteFloating(first, last, value, format == chars_format::fixed);
}

}  // namespace std

#endif
