#pragma once
#include <nlohmann/json_fwd.hpp>

namespace data {

// Registers the filters, groups and rules of "UserGroupConfig" with the UserLabelManager. The first
// broken entry is logged and ends the load; what came before it stays.
class UserLabelConfigLoader {
 public:
  static void LoadConfig();
  static void LoadConfig(const nlohmann::json& config);
};

}  // namespace data
