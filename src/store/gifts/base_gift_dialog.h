#pragma once
// The base of every gift offer dialog: the manager opens "Prefabs/UI/Gift/" + the gift's PopTemplate and hands the
// offer to the template's BaseGiftDialog.
#include <functional>

#include "shell/ui/dialog_base.h"
#include "store/gifts/gift_data.h"

namespace store {

class BaseGiftDialog : public shell::DialogBase {
 public:
  static constexpr const char* kFolder = "Prefabs/UI/Gift/";

  using DialogBase::DialogBase;

  // The callback gets whether the offer was bought, once, when the dialog has closed.
  virtual void Init(bool isAutoPop, const GiftData& data, std::function<void(bool)> onCloseCallback) = 0;
};

}  // namespace store
