/*
 * Works out the player's labels from the saved records, the device and a few stored values, and
 * refreshes the rule that follows from them. A table maps each label name to its type and a
 * function; Fetch passes that table to the UserLabelManager. Campaign, percentage and organic are
 * kept through StorageMgr, so they outlast a refresh.
 */
#include "data/labels/user_label_getters.h"

#include <algorithm>
#include <cmath>

#include "data/db.h"
#include "data/labels/user_label_config_loader.h"
#include "data/labels/user_label_manager.h"
#include "data/ports/region_port.h"
#include "data/records/track.h"
#include "data/records/user.h"
#include "data/store/storage_mgr.h"
#include "engine/engine.h"
#include "foundation/text/strings.h"
#include "foundation/time/time_utils.h"

namespace data {
namespace {

// Values are stored under these keys, so renaming one loses what players already have saved.
constexpr const char* kCampaignKey = "UserGroup.Campaign";
constexpr const char* kPercentageKey = "UserGroup.Percentage";
constexpr const char* kOrganicKey = "UserGroup.Organic";
constexpr int kMostDaysUnpaid = 30;
constexpr int kBuckets = 20;

LabelValue TextIf(bool condition, const char* text) { return condition ? LabelValue(text) : LabelValue(); }

LabelValue GetRegionLabel() {
  const std::string code = engine::Service<RegionPort>().GetCountryCode();
  // The device's own region stands in when the port has no country code.
  return code.empty() ? engine::Engine::Current().GetDevice().SystemRegion() : code;
}

LabelValue GetNoPaidLabel() {
  const std::string& lastPurchase = DB::Track().BuyInterval();
  // A player without a purchase gets 0, the same value as one who bought today.
  if (lastPurchase.empty()) return 0;
  const auto span = foundation::DateTime::Today() - foundation::TimeUtils::ParseFull(lastPurchase, true);
  // A purchase 45 days ago gives 30, and one dated in the future gives 0.
  return std::clamp(span.Days(), 0, kMostDaysUnpaid);
}

LabelValue GetCostLevelLabel() {
  // Clamped before the cast, because converting a float outside the range of int is undefined.
  // Rounds down: 4.99 gives 4.
  return static_cast<int>(std::floor(std::clamp(DB::Track().PayTotalMoney(), -1e9f, 1e9f)));
}

LabelValue GetPercentageLabel() {
  // Drawn once and then stored, so the player stays in the same bucket on later refreshes.
  if (UserLabelGetters::Percentage().empty()) {
    const int bucket = engine::Engine::Current().SharedRandom().Range(1, kBuckets + 1);
    // Bucket 7 gives 7 * 100 / 20 = 35, stored as "Per-35" and returned as "per-35".
    UserLabelGetters::SetPercentage("Per-" + std::to_string(bucket * 100 / kBuckets));
  }
  return foundation::ToLower(UserLabelGetters::Percentage());
}

constexpr UserLabelGetter kGetters[] = {
    {"region", "String", GetRegionLabel},
    {"paid", "String", [] { return TextIf(DB::User().IsPayingUsers(), "paid"); }},
    {"no_paid", "Int32", GetNoPaidLabel},
    {"cost_value", "Int32", GetCostLevelLabel},
    {"revive_time", "Int32", [] { return LabelValue(DB::User().ReviveTimes()); }},
    {"cost_times", "Int32", [] { return LabelValue(DB::Track().BuyNum()); }},
    {"pass_level", "Int32", [] { return LabelValue(DB::User().MaxPassedLevel()); }},
    {"platform", "String", [] { return LabelValue("android"); }},
    {"adfree", "String", [] { return TextIf(DB::User().AdFree(), "ad_free"); }},
    {"campaign", "String", [] { return LabelValue(UserLabelGetters::Campaign()); }},
    {"percentage", "String", GetPercentageLabel},
    {"organic", "String", [] { return TextIf(UserLabelGetters::Organic(), "organic"); }},
};

}  // namespace

void UserLabelGetters::Fetch() { UserLabelManager::Instance().FetchLabels(kGetters); }

std::span<const UserLabelGetter> UserLabelGetters::Getters() { return kGetters; }

std::string UserLabelGetters::Campaign() { return StorageMgr::GetString(kCampaignKey); }

void UserLabelGetters::SetCampaign(const std::string& campaign) {
  // The first campaign that isn't blank stays; later calls change nothing. SetPercentage and
  // SetOrganic, by contrast, overwrite.
  if (foundation::Trim(Campaign()).empty()) StorageMgr::SetString(kCampaignKey, campaign);
}

std::string UserLabelGetters::Percentage() { return StorageMgr::GetString(kPercentageKey); }
void UserLabelGetters::SetPercentage(const std::string& percentage) {
  StorageMgr::SetString(kPercentageKey, percentage);
}
bool UserLabelGetters::Organic() { return StorageMgr::GetBool(kOrganicKey); }
void UserLabelGetters::SetOrganic(bool organic) { StorageMgr::SetBool(kOrganicKey, organic); }

// The order matters. Clearing comes first because the loader stops at a name that is already
// registered, and matching comes last because it needs both the loaded groups and the fetched
// labels.
void RefreshUserLabels() {
  UserLabelManager::Instance().Clear();
  UserLabelConfigLoader::LoadConfig();
  UserLabelGetters::Fetch();
  UserLabelManager::Instance().RefreshMatchedRule();
}

}  // namespace data
