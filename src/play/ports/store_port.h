#pragma once
// The store, as the play scene and the screens around it open it. By default there is none, and a tip says
// that gold is lacking.
#include <string>

#include "shell/ui/common_dialogs.h"

namespace play {

class StorePort {
 public:
  virtual ~StorePort() = default;

  // Opens it on its "NoGold" entry; its closing undoes the pause and the hiding of the banner.
  virtual void PopStoreDialog(bool /*isPause*/, bool /*isHideBanner*/) { shell::ShowMsgTip("Language53"); }
  virtual void OpenStoreDialog(const std::string& /*openType*/, const std::string& /*openWay*/, bool /*isPopUp*/) {}
};

}  // namespace play
