#pragma once
// Keeps its node upright on the screen whatever its parents' turn: the prizes on the wheel read the right way up
// at rest and while it spins.
#include "engine/component.h"

namespace activities {

class Upright final : public engine::Component {
 public:
  void OnStarted() override { Straighten(); }
  void OnLateFrame() override { Straighten(); }

 private:
  void Straighten();
};

}  // namespace activities
