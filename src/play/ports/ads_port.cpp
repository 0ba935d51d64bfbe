/*
 * Gives the reward placements their names and supplies the port's fallback for rewarded videos.
 */
#include "play/ports/ads_port.h"

#include <iterator>

#include "shell/ui/common_dialogs.h"

namespace play {

const char* ToString(REWARD_PLACE place) {
  // Indexed by the enum's value, so a new placement must be added at the same position in both
  // lists.
  static constexpr const char* kNames[] = {
      "None",           "AdRevive",         "AdHint",           "AdFreeze",      "AdMagic",
      "AdEnergy",       "AdLevelBoxDouble", "AdModelBoxDouble", "AdGiveCoin",    "AdFreeGold",
      "AdStarDouble",   "AdLevelBox",       "AdRewardItem",     "AdShelfUnlock", "AdLevelTurntable",
      "RichRoadReward", "AdBoosterBasket",  "AdBoosterStar",    "AdBoosterWatch"};
  const auto index = static_cast<std::size_t>(place);
  return index < std::size(kNames) ? kNames[index] : "None";
}

// The callback gets "fail" before the message box is created.
void AdsPort::ShowRewardedVideo(Callback callback, REWARD_PLACE) {
  Fail(callback);
  shell::CreateMsgBoxDialog("Language135");
}

}  // namespace play
