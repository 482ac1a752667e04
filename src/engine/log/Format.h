#pragma once

#include <string>
#include <string_view>

// Numbers as log texts show them: the shortest text that reads back to the same value
// (40, 0.1, 57.6), booleans as True / False.
std::string Str(float value);
std::string Str(double value);
std::string Str(int value);
std::string Str(long long value);
std::string Str(bool value);
std::string Str(const std::string& value);
std::string Str(const char* value);

// `value` with `decimals` digits after the point ("34.52"), whole at any size.
std::string FixedDecimals(double value, int decimals);

// "Hello {0}, {1}" with each {N} replaced by args[N].
std::string Format(const std::string& pattern, std::initializer_list<std::string> args);

// `text` as it may go to a terminal: a byte that is a control character (a newline, ESC, NUL)
// or not part of a printable UTF-8 character is written as \xNN, so a value from the command
// line, a file or the store can neither break a message's line nor drive the terminal.
std::string OneLine(std::string_view text);
