#pragma once

// Case names for every parameterised test table, so `ctest -N` lists the same readable names on
// every run and every build: a case's text names it ("sphere radius" -> .../sphere_radius) and is
// what gtest prints for the parameter, instead of the case's bytes (pointers included).

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <string_view>

// The first member of a table's case struct: `struct WakeCase : TableCase { ... };`, written
// `WakeCase{"impulse", ...}`.
struct TableCase {
    const char* what = "";
    friend std::ostream& operator<<(std::ostream& os, const TableCase& c) { return os << c.what; }
};

// A text as a test name: letters and digits stay, each run of anything else becomes one '_'.
inline std::string CaseName(std::string_view text) {
    std::string name;
    bool gap = false;
    for (const char ch : text) {
        if (std::isalnum(static_cast<unsigned char>(ch)) != 0) {
            if (gap && !name.empty()) {
                name += '_';
            }
            name += ch;
            gap = false;
        } else {
            gap = true;
        }
    }
    return name;
}

// The name generator of a table of TableCase: INSTANTIATE_TEST_SUITE_P(Cases, T, Values(...), CaseNames()).
struct CaseNames {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return CaseName(static_cast<const TableCase&>(info.param).what);
    }
};

// The name generator of a table of plain texts, such as scene names: .../WoodCut.
struct TextNames {
    template <class Text>
    std::string operator()(const ::testing::TestParamInfo<Text>& info) const {
        return CaseName(info.param);
    }
};

// The name generator of a table of seeds: .../seed_3.
struct SeedNames {
    template <class Seed>
    std::string operator()(const ::testing::TestParamInfo<Seed>& info) const {
        return "seed_" + std::to_string(info.param);
    }
};
