#pragma once

#include <string>

// Numbers as log texts show them: the shortest text that reads back to the same value
// (40, 0.1, 57.6), booleans as True / False.
std::string Str(float value);
std::string Str(double value);
std::string Str(int value);
std::string Str(long long value);
std::string Str(bool value);
std::string Str(const std::string& value);
std::string Str(const char* value);

// "Hello {0}, {1}" with each {N} replaced by args[N].
std::string Format(const std::string& pattern, std::initializer_list<std::string> args);
