#pragma once
// The three-component vector cell: x|y|z.
#include <string_view>

#include <glm/vec3.hpp>

namespace data::ConfigFields {

struct Vector3 {
  static const Vector3 Zero;

  float x = 0, y = 0, z = 0;

  // Anything but three numbers gives (0, 0, 0).
  static Vector3 Parse(std::string_view info);
  operator glm::vec3() const { return {x, y, z}; }
  bool operator==(const Vector3&) const = default;
};

inline bool ParseCell(std::string_view text, Vector3& out) {
  out = Vector3::Parse(text);
  return true;
}

}  // namespace data::ConfigFields
