#pragma once
// The home screen's top bar: energy, gold and star counters, the settings and the store buttons.
#include "economy/counters/update_energy.h"
#include "economy/counters/update_prop.h"
#include "engine/component.h"
#include "engine/ui/text.h"
#include "shell/widgets/m_button.h"

namespace screens {

class SceneMainBottom;

class SceneMainTop final : public engine::Component {
 public:
  struct Parts {
    engine::Handle<economy::UpdateEnergy> pEnergy;
    engine::Handle<economy::GoldControl> pPropGold;
    engine::Handle<engine::Text> allStarCount;
  };

  explicit SceneMainTop(Parts parts) : parts_(std::move(parts)) {}

  void ShowStarCount();
  void UpdateData();
  void ClickSettings(shell::MButton* button = nullptr);
  void OnStoreButtonClick(shell::MButton* button = nullptr);

  void OnActivated() override;
  void OnDeactivated() override;

 private:
  void RefreshCounters();

  Parts parts_;
};

}  // namespace screens
