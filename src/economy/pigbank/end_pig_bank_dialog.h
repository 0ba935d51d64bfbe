#pragma once
// The gain dialog: gold drops into the pig bank, the bar and the count follow, and it closes itself.
#include <functional>

#include "engine/tween/tween.h"
#include "shell/ui/dialog_base.h"

namespace engine {
class Image;
class SkeletonFigure;
class Text;
}  // namespace engine

namespace economy {

class EndPigBankDialog final : public shell::DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/PigBank/EndPigBankDialog";
  static constexpr float kCountSeconds = 1.2f;
  static constexpr float kCloseSeconds = 1.8f;
  static constexpr float kSoundGap = 0.3f;
  static constexpr int kSounds = 3;

  struct Nodes {
    engine::SceneObject* panel;
    engine::Text* addPigGoldText;
    engine::SceneObject* TextObj;
    engine::SceneObject* FullGoldObj;
    engine::Image* progressPigImage;
    engine::SkeletonFigure* figureAnim;  // "idle", "into" and "out"
  };

  explicit EndPigBankDialog(const Nodes& nodes) : DialogBase(nodes.panel), nodes_(nodes) {}

  // Opens the dialog on the dialog layer; null when it cannot.
  static EndPigBankDialog* Create();

  // Adds the gain to the bank (up to its ceiling) and keeps what the animation shows.
  EndPigBankDialog* Show(int addGoldCount);
  void PigOut();

  std::function<void()> CloseCall;

  int AddGold() const { return addGold_; }
  int NowPigGold() const { return nowPigGold_; }
  int EndPigGold() const { return endPigGold_; }

  void OnStarted() override;
  void OnDestroyed() override;

 private:
  void Animate();

  Nodes nodes_;
  int addGold_ = 0;
  int nowPigGold_ = 0;
  int endPigGold_ = 0;
  bool isInit_ = false;
  engine::Tween count_, fill_;
};

void RegisterEndPigBankDialogTemplate();

}  // namespace economy
