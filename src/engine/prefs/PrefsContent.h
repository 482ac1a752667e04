#pragma once

#include <map>
#include <string>

// What the save file holds. A key holds one value of one type: the store never keeps an int and
// a float under the same key.
enum class PrefType { Int, Float };

// "int" or "float", as `homestead prefs show` prints them.
const char* PrefTypeName(PrefType type);

struct PrefValue {
    PrefType type = PrefType::Int;
    int intValue = 0;
    float floatValue = 0.0f;
};

bool operator==(const PrefValue& a, const PrefValue& b);

struct PrefEntry {
    std::string key;
    PrefValue value;
};

struct PrefsContent {
    // Sorted by key, byte order.
    std::map<std::string, PrefValue> values;
    // Top-level members other than "version", "ints" and "floats", each as compact JSON text.
    // A newer build may add a section; an older one keeps it rather than destroying it.
    std::map<std::string, std::string> otherSections;
};

bool operator==(const PrefsContent& a, const PrefsContent& b);
