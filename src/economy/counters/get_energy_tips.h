#pragma once
// The mask and the no-network tip of the teams energy-gift page; `I()` is the one on screen, null without one.
#include "engine/services.h"
#include "shell/ui/tips/mask_ctl.h"
#include "shell/ui/tips/network_tips.h"

namespace economy {

template <class T>
struct OnScreen {
  engine::Handle<T> instance;
};

class GetEnergyMaskCtl final : public shell::MaskCtl {
 public:
  using MaskCtl::MaskCtl;
  static GetEnergyMaskCtl* I() { return engine::Service<OnScreen<GetEnergyMaskCtl>>().instance.Get(); }
  void OnCreated() override {
    MaskCtl::OnCreated();
    engine::Service<OnScreen<GetEnergyMaskCtl>>().instance = this;
  }
};

class GetEnergyNetworkTip final : public shell::NetworkTips {
 public:
  static GetEnergyNetworkTip* I() { return engine::Service<OnScreen<GetEnergyNetworkTip>>().instance.Get(); }
  void OnCreated() override {
    NetworkTips::OnCreated();
    engine::Service<OnScreen<GetEnergyNetworkTip>>().instance = this;
  }
};

}  // namespace economy
