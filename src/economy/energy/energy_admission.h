#pragma once
// Energy as the play scene sees it.
#include "economy/energy/energy_manager.h"
#include "play/ports/energy_port.h"
#include "shell/ui/common_dialogs.h"

namespace economy {

class EnergyAdmission : public play::EnergyPort {
 public:
  bool HasEnergy() override { return EnergyManager::Instance().HasEnergy(); }
  // Energy is not on sale here: the player is told to wait for it.
  void OpenGetEnergyBox(std::function<void()> /*callBack*/, std::function<void()> /*goldInsufficientCall*/) override {
    shell::ShowMsgTip("Language1302");
  }
};

}  // namespace economy
