#include "validatedata/named_pack_checks.h"

#include <algorithm>
#include <set>

#include "data/config/config_manager.h"
#include "economy/rewards/reward.h"
#include "levelbot/model_controller.h"
#include "platform/analytics/named_packs.h"

namespace validatedata {
namespace {

using platform::PackKind;

// What one store row prices: its gift offer, its direct purchase, and the props granted.
struct Priced {
  const store::Gift* gift = nullptr;
  const store::DirectPurchase* direct = nullptr;
  std::set<data::PropID> props;
};

Priced PricedBy(int storeId, const store::DirectPurchaseConfig& directs, const store::GiftConfig& gifts) {
  Priced priced;
  for (const auto& row : gifts.Rows())
    if (row.StoreId == storeId) priced.gift = &row;
  for (const auto& row : directs.Rows())
    if (row.StoreId == storeId) priced.direct = &row;
  // The gift's items count where a row prices both, as in the catalogue.
  const std::string& items = priced.gift ? priced.gift->Items : priced.direct ? priced.direct->Items : std::string();
  if (const auto rewards = economy::ParseRewards(items))
    for (const economy::Reward& reward : *rewards) priced.props.insert(reward.propId);
  return priced;
}

bool IsDirect(const Priced& priced, store::PurchaseType type) {
  return priced.direct && priced.direct->PurchaseType == static_cast<int>(type);
}

// Empty when the entry is of the kind; else what it lacks.
std::string Lacks(PackKind kind, const Priced& priced) {
  switch (kind) {
    case PackKind::Novice: {
      const auto forBeginners = [](const store::Gift& gift) {
        return std::ranges::count(gift.PopAndConditions, std::string("Beginner")) > 0;
      };
      return priced.gift && forBeginners(*priced.gift) ? "" : "a gift offer for beginners (PopAndConditions Beginner)";
    }
    case PackKind::NoAds:
      return priced.props.contains(data::PropID::AdFree) ? "" : "an item that grants ad removal (20)";
    case PackKind::Bundle: {
      const bool gold = priced.props.contains(data::PropID::Money);
      return gold && priced.props.size() >= 3 ? "" : "a bundle of gold and at least two kinds of props";
    }
    case PackKind::HintSpecial:
      return IsDirect(priced, store::PurchaseType::PropHintSpecial) ? "" : "a direct purchase of PurchaseType 8";
    case PackKind::Pig:
      return IsDirect(priced, store::PurchaseType::Pig) ? "" : "a direct purchase of PurchaseType 2";
  }
  return "a known kind";
}

}  // namespace

std::vector<std::string> CheckNamedPacks(const store::StoresConfig& stores, const store::DirectPurchaseConfig& directs,
                                         const store::GiftConfig& gifts) {
  std::vector<std::string> faults;
  for (const platform::NamedPack& pack : platform::kNamedPacks) {
    const std::string what =
        "Stores " + std::to_string(pack.storeId) + " (analytics name " + std::string(pack.name) + ")";
    if (!stores.FindRow(pack.storeId)) {
      faults.push_back(what + ": no such row");
      continue;
    }
    if (const std::string lacking = Lacks(pack.kind, PricedBy(pack.storeId, directs, gifts)); !lacking.empty())
      faults.push_back(what + ": does not price " + lacking);
  }
  return faults;
}

std::vector<std::string> CheckShippedNamedPacks() {
  using data::ConfigManager;
  ConfigManager::Attach<store::StoresConfig, store::DirectPurchaseConfig, store::GiftConfig>();
  levelbot::RunToEnd(ConfigManager::Instance().LoadConfigs());
  return CheckNamedPacks(ConfigManager::GetConfigOrEmpty<store::StoresConfig>(),
                         ConfigManager::GetConfigOrEmpty<store::DirectPurchaseConfig>(),
                         ConfigManager::GetConfigOrEmpty<store::GiftConfig>());
}

}  // namespace validatedata
