#pragma once
// The console's user-label overrides: one store entry "GM_" + label per label the developer set.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace console {

class GMUserLabelGetters {
 public:
  static constexpr const char* kPrefix = "GM_";

  // Every label with the name of its value's type, in fetch order.
  static const std::vector<std::pair<std::string, std::string>>& UserLabels();
  // Stores the text for a known label; false for another name.
  static bool SetGmUserLabel(const std::string& key, const std::string& value);
  static void ClearGmUserLabel();
  // "name|Type" and a line break for every label.
  static std::string GetUserLabelsString();
  // The stored text; nothing when it is missing or empty.
  static std::optional<std::string> GetGmUserLabel(const std::string& key);

  // Fetches the labels again, matches the rule again and sends GM_OnUserLabelChange.
  static void RefreshLabels();
};

// Lets the label fetch take the stored overrides.
void InstallLabelOverrides();

}  // namespace console
