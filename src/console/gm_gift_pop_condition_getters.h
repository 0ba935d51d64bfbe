#pragma once
// The console's view of the gift condition labels: their current values, and a setter per label that writes
// the value's source.
#include <string>
#include <utility>
#include <vector>

namespace console {

class GMGiftPopConditionGetters {
 public:
  // Every label with its current value as text, in the getters' order.
  static std::vector<std::pair<std::string, std::string>> GetLabels();
  // Writes the label's source from the text; a text that does not parse, or a value the game cannot hold, is
  // logged and changes nothing. False then, and for an unknown label.
  static bool SetPopCondition(const std::string& key, const std::string& value);
};

}  // namespace console
