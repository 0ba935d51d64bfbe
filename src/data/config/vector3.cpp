/*
 * Reads a vector cell, so that "1|2|3" becomes (1, 2, 3).
 */
#include "data/config/vector3.h"

#include "data/config/cells.h"

namespace data::ConfigFields {

const Vector3 Vector3::Zero{};

Vector3 Vector3::Parse(std::string_view info) {
  const std::vector<std::string_view> parts = SplitCells(info, '|');
  Vector3 v;
  // The data:: prefix is needed because this namespace's own ParseCell hides the overload for
  // floats. When a later part fails, the components already read are dropped with v.
  const bool parsed = parts.size() == 3 && data::ParseCell(parts[0], v.x) && data::ParseCell(parts[1], v.y) &&
                      data::ParseCell(parts[2], v.z);
  return parsed ? v : Zero;
}

}  // namespace data::ConfigFields
