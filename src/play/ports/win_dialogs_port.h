#pragma once
// The optional dialogs between a win and the victory dialog. By default none of them shows.
#include <functional>

namespace play {

class WinDialogsPort {
 public:
  // Runs when the dialog has closed.
  using CloseCall = std::function<void()>;

  virtual ~WinDialogsPort() = default;

  virtual void OpenRateUsBox(CloseCall closeCall) { closeCall(); }
  virtual bool HaveUnlock() { return false; }
  virtual void OpenProductUnlockProgressDialog(CloseCall closeCall) { closeCall(); }
};

}  // namespace play
