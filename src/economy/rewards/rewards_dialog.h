#pragma once
// Announces rewards that were just granted: the cells fly into place, at once or out of a chest, and
// claiming them makes the counters count up. A video may double them.
#include <functional>
#include <string>
#include <vector>

#include "economy/rewards/reward.h"
#include "play/ports/ads_port.h"
#include "shell/ui/dialog_base.h"

namespace engine {
class SkeletonFigure;
}
namespace shell {
class MButton;
}

namespace economy {

class RewardsDialog final : public shell::DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/RewardsDialog";

  // Descendants of the dialog's node.
  struct Nodes {
    engine::SceneObject* allItem;  // parent of the cells
    engine::SceneObject* allPos;   // parent of the three row anchors
    shell::MButton* receiveBtn;
    shell::MButton* adBtn;
    shell::MButton* adRecriveBtn;
    engine::SceneObject* propRoot;
    engine::SceneObject* propTitle;
    engine::SceneObject* propChestRoot;  // its first child is the light of the opening chest
    engine::SceneObject* title;          // of the starter pack
  };

  explicit RewardsDialog(const Nodes& nodes);

  // Runs after the dialog has closed, with whether the video double was taken.
  std::function<void(bool isAd)> cback;

  // `oldCounts` holds, for each reward, the bag's count before the grant. `isShowExeAdIcon` keeps an
  // AdFree reward visible for a player who is ad-free already.
  void showView(RewardType type, const std::vector<int>& oldCounts, const Rewards& rews, play::REWARD_PLACE place,
                bool isShowExeAdIcon, std::string sign, std::string skinName, bool isOnlyShow);
  void SetChestSkin(std::string skinName) { skinName_ = std::move(skinName); }
  // Claims the rewards, doubled when `isAd`, and closes. Only the first call counts.
  void Receive(bool isAd);

  void OnCreated() override;

 private:
  struct ShownReward {
    Reward reward;
    int oldCount;
  };

  bool HasChest() const;
  void PlayChest();
  void PlayChestAnimation(const std::string& name);
  void OnChestAnimationEnd(const std::string& name);
  void Reveal();
  void MoveItems();
  void ShowButtonsAndTitle();
  void _ordinary(shell::MButton* btn);
  void _ad();
  void SetButtonsInteractable(bool interactable);
  void Announce(bool isAd) const;

  const Nodes nodes_;
  engine::SkeletonFigure* chest_ = nullptr;
  std::vector<ShownReward> shown_;
  std::string skinName_;
  std::string sign_;
  play::REWARD_PLACE place_ = play::REWARD_PLACE::None;
  RewardType rewardType_ = RewardType::None;
  bool isOnlyShow_ = false;
  bool received_ = false;
};

}  // namespace economy
