/*
 * Turns mangled ABI type names into readable ones, with or without their scopes.
 */
#include "foundation/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace foundation {

std::string Demangle(const char* symbol) {
  // The ABI allocates the result with malloc, hence free; on failure it is null and the symbol is
  // returned unchanged.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr), std::free);
  return name ? name.get() : symbol;
}

std::string FullTypeName(const std::type_info& type) { return Demangle(type.name()); }

std::string TypeName(const std::type_info& type) {
  const std::string name = FullTypeName(type);
  // Searching backwards from the first '<' skips scopes inside template arguments:
  // "a::Box<b::Item>" gives "Box<b::Item>".
  const std::size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace foundation
