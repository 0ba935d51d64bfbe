#pragma once
// The level-up dialog: pays the player level's reward when it shows, doubles it for a video, flies its icons to
// their counter and then runs its close callback, which goes on with the level's chain.
#include <functional>
#include <map>
#include <vector>

#include "data/config/cells.h"
#include "data/prop_id.h"
#include "engine/tween/tween.h"
#include "shell/ui/dialog_base.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine
namespace shell {
class MButton;
}

namespace economy {

class UseLevelRewardDialog final : public shell::DialogBase {
 public:
  static constexpr const char* kPath = "UseLevelRewardDialog";
  static constexpr int kMaxFlyingIcons = 50;

  struct Nodes {
    engine::SceneObject* panel;
    engine::Image* rewardIcon;
    shell::MButton* btnContinue;
    shell::MButton* btnAd;
    engine::CanvasGroup* canvasGroupBtn;
    engine::CanvasGroup* canvasGroupTitle;
    engine::SceneObject* moneyPropTransform;
    engine::SceneObject* hintPropTransform;
    engine::SceneObject* otherPropTransform;
    engine::Image* flyObjectImage;
    engine::Text* moneyText;
    engine::Text* rewardCount;
  };

  explicit UseLevelRewardDialog(const Nodes& nodes) : DialogBase(nodes.panel), nodes_(nodes) {}

  // Only the first entry counts.
  UseLevelRewardDialog& SetInfo(const data::IntMap& rewards);
  UseLevelRewardDialog& AddCloseCallback(std::function<void()> action);
  void Show();
  void ShowFlyMoney(int getCount);
  void Receive();
  engine::SceneObject* GetPropTargetTransform() const;

  void ClickBtnReceive(shell::MButton*);
  void ClickBtnContinue(shell::MButton*);

  void OnCreated() override;
  void OnDeactivated() override;
  void OnDestroyed() override;

  bool ShowRewardAd() const { return showRewardAd_; }

 private:
  void SetButtonsInteractable(bool interactable);
  void Finish();

  Nodes nodes_;
  std::map<data::PropID, engine::SceneObject*> propTargetTransforms_;
  int starCount_ = 0;
  bool showRewardAd_ = false;
  int normalRewardCount_ = 0;
  std::function<void()> closeCallback_;
  data::PropID rewardID_ = data::PropID::Money;
  bool hasReward_ = false;
  // Set once a choice has paid: a late or repeated answer pays nothing more.
  bool settled_ = false;
  bool closing_ = false;
  std::vector<engine::Tween> flyAnimationList_;
  engine::Tween fadeIn_;
};

void RegisterUserLevelTemplates();

}  // namespace economy
