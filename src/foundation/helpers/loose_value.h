#pragma once
// Reads the loosely typed values of the platform bridges. Another type throws std::bad_any_cast.
#include <any>
#include <string>

namespace foundation::Util {

class Object {
 public:
  static bool AsBool(const std::any& data) { return data.has_value() && std::any_cast<bool>(data); }
  static std::string AsString(const std::any& data) { return data.has_value() ? std::any_cast<std::string>(data) : ""; }
};

}  // namespace foundation::Util
