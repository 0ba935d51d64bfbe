#pragma once
// The wheel: free spins first, then video spins within the caps; each spin stops on a sector not yet won and pays
// it. The last sector resets the wheel and leaves only the close button.
#include <array>
#include <functional>

#include "activities/turntable/turntable_manager.h"
#include "shell/ui/dialog_show.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace activities {

class TurntableRotateControl;
class TurntableView;

class TurntableDialog final : public shell::DialogShow {
 public:
  static constexpr const char* kPathPrefix = "TurntableDialog";
  static constexpr int kSectors = 6;
  // The won prize flies from its sector to the prize display.
  static constexpr float kFlyTime = 1.2f, kFlyRise = 300, kFlySize = 100;

  struct Cell {
    engine::Handle<engine::Image> iconImg;
    engine::Handle<engine::Text> valueTex;
    engine::Handle<engine::SceneObject> selectObj;
  };
  struct Parts {
    engine::Handle<shell::MButton> closeWordButton, closeButton, freeButton, adButton;
    engine::Handle<TurntableRotateControl> rotateControl;
    engine::Handle<TurntableView> view;
    std::array<Cell, kSectors> cells;
    engine::Handle<engine::SceneObject> rewardRoot;
    engine::Handle<engine::Image> rewardIcon;
    engine::Handle<engine::Text> rewardValue;
  };

  TurntableDialog(engine::SceneObject* panel, Parts parts) : DialogShow(panel), parts_(std::move(parts)) {}

  std::function<void(bool watchedVideo)> OnCloseCallback;
  int BoxLevel = 0;

  void ClickClose(shell::MButton* = nullptr);
  void ClickFree(shell::MButton* = nullptr);
  void ClickAd(shell::MButton* = nullptr);
  int FreeTimes() const { return freeTimes_; }
  int AdTimes() const { return adTimes_; }
  bool Spinning() const { return spinning_; }
  const std::vector<TurntableManager::TurntableItemInfo>& Items() const { return items_; }

  void OnCreated() override;

 private:
  void SetButtonUI();
  void HideButtons();
  void Refresh();
  void DoTurntableRotate(bool isAd);
  void RotateCompleted(bool isAd, int areaId);
  void FlyPrize(int propId, int oldCount, int count, int areaId);
  void FlyCompleted(engine::SceneObject* icon, const std::vector<int>& values);
  void CheckAllComplete();

  Parts parts_;
  std::vector<TurntableManager::TurntableItemInfo> items_;
  int freeTimes_ = 0, adTimes_ = 0;
  bool isWatchAd_ = false, spinning_ = false, completed_ = false, closing_ = false;
  int videoToken_ = 0;
};

}  // namespace activities
