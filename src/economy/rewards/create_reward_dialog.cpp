/*
 * Grants the rewards first and opens the dialog afterwards, so a dialog that fails to open loses
 * nothing. The map and text overloads convert their input and end in the list overload. The count
 * before each grant goes along to the dialog, whose counters start from it.
 */
#include "economy/rewards/create_reward_dialog.h"

#include "data/store/storage_mgr.h"
#include "economy/rewards/reward_manager.h"
#include "economy/rewards/rewards_dialog.h"
#include "engine/log.h"
#include "shell/ui/scene_mgr.h"

namespace economy {

RewardsDialog* CreateRewardDialog(const Rewards& rewards, RewardDialogOptions options) {
  // Settled before the grants, because the dialog later books a doubled share under the same tag.
  if (options.sign.empty()) options.sign = ToString(options.type);
  std::vector<int> oldCounts;
  {
    const auto together = data::StorageMgr::Together();
    // One entry per reward keeps the indexes in step with `rewards`. A prop listed twice gets
    // successive counts: with 10 in the bag and grants of 2 and 3, they are 10 and 12.
    for (const Reward& reward : rewards)
      oldCounts.push_back(options.isOnlyShow ? 0 : RewardManager::Grant(reward, options.sign, false));
  }

  auto* dialog = shell::SceneMgr::AddTopNode<RewardsDialog>(RewardsDialog::kPath);
  if (!dialog) return nullptr;
  dialog->cback = std::move(options.cback);
  dialog->showView(options.type, oldCounts, rewards, options.place, false, std::move(options.sign),
                   std::move(options.skinName), options.isOnlyShow);
  return dialog;
}

RewardsDialog* CreateRewardDialog(const data::IntMap& rewards, RewardDialogOptions options) {
  return CreateRewardDialog(ToRewards(rewards), std::move(options));
}

RewardsDialog* CreateRewardDialog(std::string_view rewards, RewardDialogOptions options) {
  if (const auto parsed = ParseRewards(rewards)) return CreateRewardDialog(*parsed, std::move(options));
  engine::Log::Error("The reward text \"" + std::string(rewards) + "\" is not a list of id:count pairs");
  return nullptr;
}

}  // namespace economy
