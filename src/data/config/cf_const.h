#pragma once
// Game-wide constants, filled by field name from the JSON set "cf_const": cf_const::Instance().nReviveTime.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundation/singletons/singleton.h"

namespace data {

struct cf_const : foundation::Singleton<cf_const> {
  // Reads the JSON set. A field without a key, or with a value that does not fit it, keeps what it held.
  static void Init();
  // The same from a parsed set.
  static void Read(const nlohmann::json& set);

  int nReviveTime = 0;          // seconds a revive adds
  int nFreezeTime = 0;          // cool-down of a prop button, in seconds
  int maxEnergyRecover = 0;     // energy regenerates below this
  int maxEnergyUpperLimit = 0;  // absolute cap
  int addEnergyTime = 0;        // seconds per energy point
  int hintBuyOnceNum = 0;
  float highlightTipInterval = 0;  // idle seconds
  int highlightTipMinLv = 0;
  int highlightTipMaxLv = 0;
  int freeGoldNum = 0;  // offers per day
  int freeGoldReward = 0;
  int watchOnecAdGetEnergyNum = 0;
  int buyOnecGetEnergyNum = 0;
  int buyEnergyNeedGold = 0;
  int unlimitedEnergyLv = 0;  // no energy is spent below this passed level; -1: never spent
  int unlockRateUsLv = 0;
  std::vector<std::vector<int>> victoryStarAdsMul;  // rows of multiplier, least and most copies
  int winLeftTimeExchangeOneStar = 0;               // seconds left per bonus star
  int costOfCreateTeam = 0;
  int teamMaxMembers = 0;
  int teamUnlockLv = 0;
  std::string victoriesActivityDate;
  bool victoriesActivityBannerJumpHomeLookAd = false;
  int victoriesActivityUnlockLv = 0;
  float victoriesActivityRewardEnergyTime = 0;  // seconds
  int maxPopupCount = 0;                        // per visit of the home screen
  std::string victoryActivityShareFaceBook;
  int storeMultiple = 0;
};

}  // namespace data
