#pragma once
#include <optional>
#include <string>

namespace data {

// Values typed into the developer console in place of the player's labels; a build without it has none.
class LabelOverridePort {
 public:
  virtual ~LabelOverridePort() = default;

  // The stored text for the label, if there is one.
  virtual std::optional<std::string> StoredOverride(const std::string& /*field*/) const { return std::nullopt; }
};

}  // namespace data
