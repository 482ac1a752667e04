/*
 * Turns a type's run-time name into readable text, and cuts the namespaces off such text in a
 * separate step.
 */
#include "core/TypeNames.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

std::string DemangledTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so std::free has to release it.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                      std::free);
    return (status == 0 && demangled) ? std::string(demangled.get()) : std::string(type.name());
}

std::string StripNamespaces(std::string_view fullName) {
    // Only a "::" outside template brackets separates a namespace from the name.
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < fullName.size(); ++i) {
        const char c = fullName[i];
        if (c == '<' || c == '(') {
            ++depth;
        } else if (c == '>' || c == ')') {
            --depth;
        } else if (depth == 0 && c == ':' && i + 1 < fullName.size() && fullName[i + 1] == ':') {
            // In "A::B<C::D>" start becomes 3 here; the inner "::" is at depth 1 and is passed
            // over, leaving "B<C::D>".
            start = i + 2;
            ++i;
        }
    }
    return std::string(fullName.substr(start));
}
