#pragma once
// Readable names of types and symbols.
#include <string>
#include <typeinfo>

namespace foundation {

std::string Demangle(const char* symbol);
// With its namespaces.
std::string FullTypeName(const std::type_info& type);
// Without namespaces and enclosing classes.
std::string TypeName(const std::type_info& type);

}  // namespace foundation
