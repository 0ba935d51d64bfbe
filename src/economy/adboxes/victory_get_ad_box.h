#pragma once
// The victory ad box: a drawn amount of gold, paid once the next interstitial has shown.
#include <functional>
#include <optional>
#include <utility>

#include "data/config/cells.h"
#include "data/config/const_config.h"
#include "play/ports/victory_ad_box_port.h"
#include "shell/ui/dialog_base.h"

namespace engine {
class Text;
}
namespace shell {
class MButton;
}

namespace economy {

struct VictoryRewardConst : data::ConstConfig<VictoryRewardConst, "VictoryRewardConst"> {
  CONFIG_FIELDS((data::IntList, AdFreeGoldNumber),  // lowest and highest gold, both included
                (int, Switch))
};

class VictoryGetAdBox final : public shell::DialogBase {
 public:
  static constexpr const char* kPath = "VictoryGetAdBox";
  static constexpr float kCloseDelay = 0.5f;

  VictoryGetAdBox(engine::SceneObject* panel, engine::Text* goldNumberText, shell::MButton* getGoldButton)
      : DialogBase(panel), goldNumberText_(goldNumberText), getGoldButton_(getGoldButton) {}

  std::function<void()> CloseCall;

  // "Switch" 1, an interstitial that may show now, and a valid gold range.
  static bool TryShow();
  // Both ends of the range; none (logged) with fewer than two values.
  static std::optional<std::pair<int, int>> GoldRange();

  void GetGold(shell::MButton*);
  int GoldNumber() const { return goldNumber_; }

  void OnCreated() override;
  void OnDestroyed() override;

 private:
  engine::Text* goldNumberText_;
  shell::MButton* getGoldButton_;
  int goldNumber_ = 0;
  bool paid_ = false;
};

// The win sequence's step: the box opens on the dialog layer; without it the sequence goes straight on.
class VictoryAdBox final : public play::VictoryAdBoxPort {
 public:
  bool TryShow() override { return offered_ = VictoryGetAdBox::TryShow(); }
  bool Offered() override { return offered_; }
  void Open(CloseCall closeCall) override;

 private:
  bool offered_ = false;
};

void RegisterVictoryGetAdBoxTemplate();

}  // namespace economy
