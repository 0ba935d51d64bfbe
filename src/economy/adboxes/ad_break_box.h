#pragma once
// The notice before an interstitial: it runs the step that shows the ad after "AdBreakCD" seconds and closes a
// second later. Closed early, it runs nothing.
#include <functional>

#include "shell/ui/dialog_base.h"

namespace economy {

class AdBreakBox final : public shell::DialogBase {
 public:
  static constexpr const char* kPath = "AdBreakBox";

  using DialogBase::DialogBase;

  // Without a positive "AdBreakCD" the step runs at once.
  static void ShowAdBreakBox(std::function<void()> callBack);
  void Show(float cdTime, std::function<void()> action);

  void OnDestroyed() override;

 private:
  int alertCallId1_ = 0;
  int alertCallId2_ = 0;
};

void RegisterAdBreakBoxTemplate();

}  // namespace economy
