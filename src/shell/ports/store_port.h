#pragma once
// The store, as the shell, the play scene and the screens use it. By default there is none.
#include <string>

#include "shell/ui/common_dialogs.h"

namespace shell {

class StorePort {
 public:
  virtual ~StorePort() = default;

  // The store has returned its products and can sell.
  virtual bool IsInitialized() const { return false; }

  // Opens it on its "NoGold" entry; its closing undoes the pause and the hiding of the banner. By default a tip says
  // that gold is lacking.
  virtual void PopStoreDialog(bool /*isPause*/, bool /*isHideBanner*/) { ShowMsgTip("Language53"); }
  virtual void OpenStoreDialog(const std::string& /*openType*/, const std::string& /*openWay*/, bool /*isPopUp*/) {}
  // Turns the home screen to its store tab.
  virtual void ClickBtnShop() {}
};

}  // namespace shell
