#pragma once
// Grants rewards and opens the rewards dialog, whose claim button then moves the counters.
#include <functional>
#include <string>
#include <string_view>

#include "economy/rewards/reward.h"
#include "play/ports/ads_port.h"

namespace economy {

class RewardsDialog;

struct RewardDialogOptions {
  // The bag's source tag; the name of `type` when empty.
  std::string sign{};
  // Runs after the dialog has closed, with whether the video double was taken.
  std::function<void(bool isAd)> cback{};
  RewardType type = RewardType::None;
  std::string skinName{};
  // Anything but None offers to double the rewards for a video.
  play::REWARD_PLACE place = play::REWARD_PLACE::None;
  // Shows the rewards without granting them.
  bool isOnlyShow = false;
};

// Null when the dialog could not be opened; the rewards are granted all the same.
RewardsDialog* CreateRewardDialog(const Rewards& rewards, RewardDialogOptions options);
RewardsDialog* CreateRewardDialog(const data::IntMap& rewards, RewardDialogOptions options);
// An invalid reward text is logged; nothing is granted or shown.
RewardsDialog* CreateRewardDialog(std::string_view rewards, RewardDialogOptions options);

}  // namespace economy
