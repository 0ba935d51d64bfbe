#pragma once
// The base of every gift offer dialog: the manager opens "Prefabs/UI/Gift/" + the gift's PopTemplate and hands the
// offer to the template's BaseGiftDialog.
#include <functional>
#include <string>
#include <vector>

#include "shell/ui/dialog_base.h"
#include "store/gifts/gift_data.h"

namespace store {

class BaseGiftDialog : public shell::DialogBase {
 public:
  static constexpr const char* kFolder = "Prefabs/UI/Gift/";

  using DialogBase::DialogBase;

  // The callback gets whether the offer was bought, once, when the dialog has closed.
  virtual void Init(bool isAutoPop, const GiftData& data, std::function<void(bool)> onCloseCallback) = 0;

  void OnDestroyed() override;

 protected:
  // The offer's title in the player's language: its name is the key of that text, and goes to analytics as it is.
  static std::string Title(const StoreInfo& entry);
  // Plays the exit animation and leaves the dialog layer.
  void CloseWithExit();
  // Runs `then` once the dialog has left its layer: at once when it is not closing. Whoever goes on from a gift
  // (the home queue, a revive) then finds the dialog layer as the player sees it. A dialog destroyed before its
  // exit ends runs it then.
  void AfterExit(std::function<void()> then);

 private:
  void FinishExit();

  bool exiting_ = false;
  std::vector<std::function<void()>> afterExit_;
};

}  // namespace store
