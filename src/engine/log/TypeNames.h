#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

// Names of C++ types as the log, the service registry and Component::TypeName show them: one
// demangler, one rule for the short name.

// "EventAggregation::SimpleEvent": the demangled name, namespaces included.
std::string DemangledTypeName(const std::type_info& type);
// "SimpleEvent": the name without its namespaces (template arguments keep theirs).
std::string StripNamespaces(std::string_view fullName);

// The short name of a type known only at run time (a component's dynamic type), worked out once
// per type.
const std::string& ShortTypeName(const std::type_info& type);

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
