#pragma once
// What other screens ask of the home screen. The screens layer provides it; by default the store tip shows.
#include <string>

#include "shell/ui/common_dialogs.h"

namespace shell {

class HomeScreenPort {
 public:
  virtual ~HomeScreenPort() = default;

  // Turns the home screen to its store tab or its team tab.
  virtual void ClickBtnShop() {}
  virtual void ClickBtnTeam() {}
  // Opens the pop-up store; without one a tip says that gold is lacking.
  virtual void OpenStoreDialog(const std::string& /*openType*/, const std::string& /*openWay*/, bool /*isMaxLevel*/) {
    ShowMsgTip("Language53");
  }
};

}  // namespace shell
