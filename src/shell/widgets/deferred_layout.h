#pragma once
// Base of the layouts that run one frame after they were asked for, when the children's sizes are final.
#include "engine/ui/ui_component.h"

namespace shell {

class DeferredLayout : public engine::UiComponent {
 public:
  // Does nothing while a layout is pending. An inactive node is laid out once it is active.
  void Refresh();

  void OnFrame() override;

 protected:
  virtual void Layout() = 0;

 private:
  bool bRefresh_ = false;
  long long askedInFrame_ = 0;
};

}  // namespace shell
