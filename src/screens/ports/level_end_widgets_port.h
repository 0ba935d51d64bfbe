#pragma once
// The widgets that other features put into the level-end dialogs. Each is given an empty node of the size it may
// take. By default every node stays empty.
#include <functional>

namespace engine {
class SceneObject;
}
namespace shell {
class MButton;
}

namespace screens {

class LevelEndWidgetsPort {
 public:
  using Slot = engine::SceneObject;

  virtual ~LevelEndWidgetsPort() = default;

  // The victory dialog.
  virtual void ShowBattlePassLevelUp(Slot&, std::function<void(shell::MButton*)> /*onClick*/) {}
  virtual void ShowPigBank(Slot&) {}
  // The levels passed toward the next lucky wheel.
  virtual void ShowTurntableProgress(Slot&) {}
  virtual void ShowBattlePassBanner(Slot&) {}
  // Whether it showed itself. `go` gets whether an interstitial may play.
  virtual bool ShowVictoriesBanner(Slot&, std::function<void(bool)> /*go*/) { return false; }
  virtual void ShowAdFreeBanner(Slot&) {}
  virtual void ShowRoadVictoryInfo(Slot&) {}
  // Ends with the message "RoadToRichesAnimationOver".
  virtual void AnimateRoad(Slot&) {}

  // The failure and return dialogs.
  virtual void ShowRoadFailInfo(Slot&) {}
  virtual void ShowMedalFailTips(Slot& /*one*/, Slot& /*two*/) {}
  // `lockClose` gets true while the free-gold video runs and false after it.
  virtual void ShowFreeGold(Slot&, std::function<void(bool)> /*lockClose*/) {}
};

}  // namespace screens
