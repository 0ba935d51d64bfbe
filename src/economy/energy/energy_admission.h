/*
 * Lets the play scene ask for energy and open the get-energy dialog through the play::EnergyPort
 * interface, by forwarding to EnergyManager and OpenEnergyBox.
 */
#pragma once
// Energy as the play scene sees it.
#include "economy/energy/energy_box.h"
#include "economy/energy/energy_manager.h"
#include "play/ports/energy_port.h"

namespace economy {

class EnergyAdmission : public play::EnergyPort {
 public:
  bool HasEnergy() override { return EnergyManager::Instance().HasEnergy(); }
  void OpenGetEnergyBox(std::function<void()> callBack, std::function<void()> goldInsufficientCall) override {
    OpenEnergyBox(std::move(callBack), std::move(goldInsufficientCall));
  }
};

}  // namespace economy
