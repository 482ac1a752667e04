#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

// Names of C++ types as the log and the service registry show them.

// "EventAggregation::SimpleEvent": the demangled name, namespaces included.
std::string DemangledTypeName(const std::type_info& type);
// "SimpleEvent": the name without its namespaces (template arguments keep theirs).
std::string StripNamespaces(std::string_view fullName);

template <class T>
const std::string& FullTypeName() {
    static const std::string name = DemangledTypeName(typeid(T));
    return name;
}

template <class T>
const std::string& ShortTypeName() {
    static const std::string name = StripNamespaces(FullTypeName<T>());
    return name;
}
