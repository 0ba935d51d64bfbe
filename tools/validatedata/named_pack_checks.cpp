/*
 * Confirms that each named pack's store id still prices an offer of the kind its name promises.
 * For each pack it looks for the store row, rebuilds the catalogue entry from the gift and direct
 * purchase tables, and asks what that entry lacks for its kind. An empty answer means a match; any
 * other text completes the fault message. Nothing is kept between packs, and one pack's fault does
 * not stop the next.
 */
#include "validatedata/named_pack_checks.h"

#include <algorithm>
#include <set>

#include "economy/rewards/reward.h"
#include "platform/analytics/named_packs.h"
#include "store/catalogue/store_info.h"
#include "validatedata/report.h"

namespace validatedata {
namespace {

using platform::PackKind;

// The entry as the catalogue makes it: the first gift and the first direct purchase that the store id prices.
store::StoreInfo EntryOf(int storeId, const store::DirectPurchaseConfig& directs, const store::GiftConfig& gifts) {
  // Rows are taken in table order, and the test for a pointer already set makes the first match
  // win. Either pointer stays null without a match. Both refer into the tables passed in, so these
  // must outlive the entry.
  store::StoreInfo entry;
  for (const auto& row : gifts.Rows())
    if (row.StoreId == storeId && !entry.gift) entry.gift = &row;
  for (const auto& row : directs.Rows())
    if (row.StoreId == storeId && !entry.directPurchase) entry.directPurchase = &row;
  return entry;
}

// Each prop counts once whatever its amount, and an item text that does not parse gives an empty
// set, which then fails the ad removal and bundle checks.
std::set<data::PropID> PropsOf(const store::StoreInfo& entry) {
  std::set<data::PropID> props;
  if (const auto rewards = economy::ParseRewards(entry.Items()))
    for (const economy::Reward& reward : *rewards) props.insert(reward.propId);
  return props;
}

bool IsDirect(const store::StoreInfo& entry, store::PurchaseType type) {
  return entry.directPurchase && entry.directPurchase->PurchaseType == static_cast<int>(type);
}

// Empty when the entry is of the kind; else what it lacks.
std::string Lacks(PackKind kind, const store::StoreInfo& entry) {
  // Every answer is written to follow "does not price" in the fault text, so a new kind needs a
  // phrase that fits there.
  switch (kind) {
    case PackKind::Novice: {
      const auto forBeginners = [](const store::Gift& gift) {
        // The condition must equal the whole text, capital letter included.
        return std::ranges::count(gift.PopAndConditions, std::string("Beginner")) > 0;
      };
      return entry.gift && forBeginners(*entry.gift) ? "" : "a gift offer for beginners (PopAndConditions Beginner)";
    }
    case PackKind::NoAds:
      return PropsOf(entry).contains(data::PropID::AdFree) ? "" : "an item that grants ad removal (20)";
    case PackKind::Bundle: {
      const std::set<data::PropID> props = PropsOf(entry);
      // The three include the gold itself: gold, a hint and a hammer pass, while gold listed twice
      // with one other prop makes only two.
      const bool bundle = props.contains(data::PropID::Money) && props.size() >= 3;
      return bundle ? "" : "a bundle of gold and at least two kinds of props";
    }
    case PackKind::HintSpecial:
      return IsDirect(entry, store::PurchaseType::PropHintSpecial) ? "" : "a direct purchase of PurchaseType 8";
    case PackKind::Pig:
      return IsDirect(entry, store::PurchaseType::Pig) ? "" : "a direct purchase of PurchaseType 2";
  }
  // Reached only by a value that none of the cases handles, and reported like any other fault.
  return "a known kind";
}

}  // namespace

std::vector<std::string> CheckNamedPacks(const store::StoresConfig& stores, const store::DirectPurchaseConfig& directs,
                                         const store::GiftConfig& gifts) {
  std::vector<std::string> faults;
  for (const platform::NamedPack& pack : platform::kNamedPacks) {
    const std::string what =
        "Stores " + std::to_string(pack.storeId) + " (analytics name " + std::string(pack.name) + ")";
    // Without a store row there is nothing to price, so the pack gets this one fault and not a
    // second about its kind.
    if (!stores.FindRow(pack.storeId)) {
      faults.push_back(what + ": no such row");
      continue;
    }
    if (const std::string lacking = Lacks(pack.kind, EntryOf(pack.storeId, directs, gifts)); !lacking.empty())
      faults.push_back(what + ": does not price " + lacking);
  }
  return faults;
}

std::vector<std::string> CheckShippedNamedPacks() {
  // The tables are handed over in the order of the template arguments, which must match the
  // parameters of CheckNamedPacks.
  return CheckLoaded<store::StoresConfig, store::DirectPurchaseConfig, store::GiftConfig>(CheckNamedPacks);
}

}  // namespace validatedata
