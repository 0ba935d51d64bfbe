#pragma once
// Keeps its rectangle out of the screen's cut-outs.
#include "engine/ui/ui_component.h"

namespace shell {

class AreaFitMono final : public engine::UiComponent {
 public:
  explicit AreaFitMono(bool upOffset = true, bool downOffset = false) : bUpOffset(upOffset), bDownOffset(downOffset) {}

  const bool bUpOffset;
  const bool bDownOffset;

  bool IsIPad() const;

  void OnCreated() override;
};

}  // namespace shell
