#pragma once
// The home screen's top bar: energy, gold and star counters, the settings and the store buttons.
#include "engine/component.h"
#include "engine/ui/text.h"
#include "shell/widgets/m_button.h"

namespace screens {

class SceneMainBottom;

class SceneMainTop final : public engine::Component {
 public:
  struct Parts {
    // The energy and gold counters are plain labels until their own widgets take these places.
    engine::Handle<engine::Text> pEnergy, pPropGold, allStarCount;
  };

  explicit SceneMainTop(Parts parts) : parts_(std::move(parts)) {}

  void ShowStarCount();
  void UpdateData();
  void ClickSettings(shell::MButton* button = nullptr);
  void OnStoreButtonClick(shell::MButton* button = nullptr);

  void OnActivated() override;
  void OnDeactivated() override;
  void OnFrame() override { RefreshCounters(); }

 private:
  void RefreshCounters();

  Parts parts_;
};

}  // namespace screens
