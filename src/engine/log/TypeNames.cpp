#include "engine/log/TypeNames.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <mutex>
#include <unordered_map>

std::string DemangledTypeName(const std::type_info& type) {
    int status = 0;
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
            start = i + 2;
            ++i;
        }
    }
    return std::string(fullName.substr(start));
}

const std::string& ShortTypeName(const std::type_info& type) {
    // Keyed by the type_info's address, which compares no names: a type that had two would only
    // be worked out twice. Diagnostics of every published event ask, so the lookup stays cheap.
    static std::mutex guard;
    static std::unordered_map<const std::type_info*, std::string> names;
    const std::lock_guard<std::mutex> lock(guard);
    auto found = names.find(&type);
    if (found == names.end()) {
        found = names.emplace(&type, StripNamespaces(DemangledTypeName(type))).first;
    }
    return found->second;
}
