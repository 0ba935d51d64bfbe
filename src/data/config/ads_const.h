/*
 * Declares the advertising constants as one struct that is filled by key from its configuration
 * file. The base class passes the field list to ParseConstants, which reads the second cell of the
 * line with the matching name. A key that the file lacks leaves its member as it was.
 */
#pragma once
// Ad timing, and the daily limits of rewarded videos (-1: no limit). Intervals are seconds.
#include "data/config/const_config.h"

namespace data {

// The struct names itself as the first template argument so that the base can call its Fields().
struct AdsConst : ConstConfig<AdsConst, "AdsConst"> {
  // Member names double as the keys looked up, so a rename needs the same change in the file.
  CONFIG_FIELDS((int, InterstitialUnlockLv), (float, InterstitialIntervalTime), (int, GameInterstitialUnlockLv),
                (float, GameInterstitialIntervalTime), (float, UserLevelInterstitialIntervalTime),
                (int, PlayInterstitialNeedMergeCount), (int, PlayInterstitialCount),
                (int, NeedMergeCountByUsingHintProp), (bool, WatchRewardedVideoNotOutNextInterstitial),
                (int, HintAdNum), (int, FreezeAdNum), (int, MagicAdNum), (int, RefreshAdNum), (int, ExtraTimeAdNum),
                (int, ShoppingCarAdNum), (int, StarDoubleAdNum), (int, ReviveAdNum), (int, PayingUsersHintAdNum),
                (int, PayingUsersFreezeAdNum), (int, PayingUsersMagicAdNum), (int, PayingUsersRefreshAdNum),
                (int, PayingUsersExtraTimeAdNum), (int, PayingUsersShoppingCarAdNum), (int, PayingUserStarDoubleAdNum),
                (int, PayingUsersReviveAdNum), (int, EnergyDailyAdNum), (int, AdFreeGoldOpen),
                (int, AdFreeGoldPerGoldReward), (int, AdFreeGoldDailyGoldTimes), (int, AdFreeGoldGoldDailyCD),  // days
                (int, AdFreeGoldGoldGetCD), (bool, IsOpenCustomAdsVideo), (int, CustomAdsVidelUnlockLv),
                (int, CustomAdsVideoTimeMax), (int, UnfocusTime), (int, UnfocusTimeCD))
};

}  // namespace data
