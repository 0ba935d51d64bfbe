/*
 * Fills the singleton of game-wide constants from a JSON object. Init loads the set and hands it
 * to Read, which looks up each field by name and lets the field's type choose the Convert
 * overload. A missing key is passed over silently, while a value of the wrong kind, null included,
 * is logged.
 */
#include "data/config/cf_const.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "data/config/cells.h"
#include "data/config/data_cfg.h"
#include "engine/log.h"

namespace data {
namespace {

using Json = nlohmann::json;

bool Convert(const Json& value, int& out) {
  // Numbers written in quotes go through the same parser as CSV cells.
  if (value.is_string()) return ParseCell(value.get_ref<const std::string&>(), out);
  if (!value.is_number()) return false;
  const double rounded = std::nearbyint(value.get<double>());  // ties to even
  // The range is checked while the value is still a double, because casting one that int cannot
  // hold is undefined. Under the default rounding mode 2.5 has become 2 and 3.5 has become 4.
  if (rounded < std::numeric_limits<int>::min() || rounded > std::numeric_limits<int>::max()) return false;
  out = static_cast<int>(rounded);
  return true;
}

bool Convert(const Json& value, float& out) {
  if (value.is_string()) return ParseCell(value.get_ref<const std::string&>(), out);
  if (value.is_number()) value.get_to(out);
  return value.is_number();
}

// Stricter than the number overloads: "true" in quotes and the number 1 are both refused.
bool Convert(const Json& value, bool& out) {
  if (value.is_boolean()) value.get_to(out);
  return value.is_boolean();
}

bool Convert(const Json& value, std::string& out) {
  if (value.is_string()) value.get_to(out);
  return value.is_string();
}

// Calls itself for nested arrays such as victoryStarAdsMul. One unfit item at any depth rejects
// the whole array, since `out` is replaced only after the loop.
template <class T>
bool Convert(const Json& value, std::vector<T>& out) {
  if (!value.is_array()) return false;
  std::vector<T> items;
  for (const Json& item : value)
    if (!Convert(item, items.emplace_back())) return false;
  out = std::move(items);
  return true;
}

}  // namespace

void cf_const::Init() {
  const std::optional<Json> set = DataCfg::LoadJson("cf_const");
  if (!set) return engine::Log::Error("cf_const is missing or is not a JSON object");
  Read(*set);
}

void cf_const::Read(const Json& set) {
  // Read can be called without Init, so the shape is checked here too.
  if (!set.is_object()) return engine::Log::Error("cf_const is missing or is not a JSON object");

  // Each field needs its own call below; one that is declared but not listed keeps its default
  // whatever the JSON says.
  const auto fill = [&](const std::string& key, auto& field) {
    const auto value = set.find(key);
    if (value != set.end() && !Convert(*value, field))
      engine::Log::Error("cf_const: the value of " + key + " does not fit its field");
  };
  cf_const& c = Instance();
  fill("nReviveTime", c.nReviveTime);
  fill("nFreezeTime", c.nFreezeTime);
  fill("maxEnergyRecover", c.maxEnergyRecover);
  fill("maxEnergyUpperLimit", c.maxEnergyUpperLimit);
  fill("addEnergyTime", c.addEnergyTime);
  fill("hintBuyOnceNum", c.hintBuyOnceNum);
  fill("highlightTipInterval", c.highlightTipInterval);
  fill("highlightTipMinLv", c.highlightTipMinLv);
  fill("highlightTipMaxLv", c.highlightTipMaxLv);
  fill("freeGoldNum", c.freeGoldNum);
  fill("freeGoldReward", c.freeGoldReward);
  fill("watchOnecAdGetEnergyNum", c.watchOnecAdGetEnergyNum);
  fill("buyOnecGetEnergyNum", c.buyOnecGetEnergyNum);
  fill("buyEnergyNeedGold", c.buyEnergyNeedGold);
  fill("unlimitedEnergyLv", c.unlimitedEnergyLv);
  fill("unlockRateUsLv", c.unlockRateUsLv);
  fill("victoryStarAdsMul", c.victoryStarAdsMul);
  fill("winLeftTimeExchangeOneStar", c.winLeftTimeExchangeOneStar);
  fill("costOfCreateTeam", c.costOfCreateTeam);
  fill("teamMaxMembers", c.teamMaxMembers);
  fill("teamUnlockLv", c.teamUnlockLv);
  fill("victoriesActivityDate", c.victoriesActivityDate);
  fill("victoriesActivityBannerJumpHomeLookAd", c.victoriesActivityBannerJumpHomeLookAd);
  fill("victoriesActivityUnlockLv", c.victoriesActivityUnlockLv);
  fill("victoriesActivityRewardEnergyTime", c.victoriesActivityRewardEnergyTime);
  fill("maxPopupCount", c.maxPopupCount);
  fill("victoryActivityShareFaceBook", c.victoryActivityShareFaceBook);
  fill("storeMultiple", c.storeMultiple);
}

}  // namespace data
