#pragma once
// The console's commands and the operation that runs one.
#include <string>
#include <vector>

#include "console/gm_info.h"
#include "foundation/singletons/singleton.h"

namespace console {

class GMController : public foundation::Singleton<GMController> {
 public:
  // Sent after every command with the type's number.
  static constexpr const char* kOnSelected = "GM_OnSelected";
  static constexpr const char* kOnUserLabelChange = "GM_OnUserLabelChange";
  // Written to the error log when a command's input does not serve; the command then changes nothing.
  static constexpr const char* kBadInput = "输入的数值不正确";

  GMController();

  // The rows in the list's order.
  const std::vector<GMInfo>& GameInfo() const { return gameInfo_; }
  // Null for a type without a row.
  const GMInfo* Find(GMType type) const;

  // Runs the command with the texts of the two inputs, then sends kOnSelected.
  void SetDate(GMType gMType, const std::string& input1, const std::string& input2);

 private:
  void Run(GMType type, const std::string& input1, const std::string& input2);

  std::vector<GMInfo> gameInfo_;
};

}  // namespace console
