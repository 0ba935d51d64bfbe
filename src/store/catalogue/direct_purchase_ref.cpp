/*
 * Indexes the direct purchase tables. Init keeps a pointer to the purchase config for lookups by
 * id and type, and turns the stall rows into two maps of ids, one by trigger type and tier and one
 * by trigger type alone. The queries resolve ids to rows when asked and return pointers into the
 * config, so those pointers last only as long as its rows. Before Init and after Clear the queries
 * find nothing.
 */
#include "store/catalogue/direct_purchase_ref.h"

#include "data/config/config_manager.h"
#include "data/prop_id.h"
#include "engine/log.h"

namespace store {

// The id lists are appended to, so Clear must come before a second Init or the ids would be listed
// twice.
void DirectPurchaseRef::Init() {
  directPurchases_ = data::ConfigManager::GetConfig<DirectPurchaseConfig>();
  for (const DirectPurchaseStalls& row : data::ConfigManager::GetConfigOrEmpty<DirectPurchaseStallsConfig>().Rows()) {
    // Rows with the same trigger type and tier are joined: (1, 2, {10, 11}) and (1, 2, {12}) give
    // {10, 11, 12} under [1][2]. A further row (1, 3, {13}) goes to [1][3], while
    // directPurchaseIds_[1] becomes {10, 11, 12, 13}.
    auto& tier = directPurchaseStallRef_[row.TriggerType][row.Stalls];
    auto& all = directPurchaseIds_[row.TriggerType];
    tier.insert(tier.end(), row.DirectPurchaseIds.begin(), row.DirectPurchaseIds.end());
    all.insert(all.end(), row.DirectPurchaseIds.begin(), row.DirectPurchaseIds.end());
  }
}

void DirectPurchaseRef::Clear() {
  directPurchases_ = nullptr;
  directPurchaseStallRef_.clear();
  directPurchaseIds_.clear();
}

const DirectPurchase* DirectPurchaseRef::operator[](int id) const {
  return directPurchases_ ? directPurchases_->FindRow(id) : nullptr;
}

std::vector<const DirectPurchase*> DirectPurchaseRef::GetStoreIdsInDirectPurchaseStalls(int triggerType,
                                                                                        int grade) const {
  std::vector<const DirectPurchase*> result;
  const auto trigger = directPurchaseStallRef_.find(triggerType);
  if (trigger == directPurchaseStallRef_.end()) return result;
  const auto tier = trigger->second.find(grade);
  if (tier == trigger->second.end()) return result;
  for (const int id : tier->second) {
    if (const DirectPurchase* row = (*this)[id])
      result.push_back(row);
    else
      engine::Log::Info(" directPurchaseId " + std::to_string(id) + " not have purchase");
  }
  return result;
}

std::vector<const DirectPurchase*> DirectPurchaseRef::GetDirectPurchasesByType(PurchaseType type) const {
  std::vector<const DirectPurchase*> result;
  if (!directPurchases_) return result;
  for (const DirectPurchase& row : directPurchases_->Rows())
    if (row.PurchaseType == static_cast<int>(type)) result.push_back(&row);
  return result;
}

PurchaseType DirectPurchaseRef::GetPurchaseTypeByPropId(int propId) {
  switch (static_cast<data::PropID>(propId)) {
    case data::PropID::Freeze:
      return PurchaseType::PropFreezeSpecial;
    case data::PropID::Magic:
      return PurchaseType::PropMagicSpecial;
    case data::PropID::Refresh:
      return PurchaseType::PropRefreshSpecial;
    // There is no answer for "no match": a prop id other than the three above gets the hint
    // offers.
    default:
      return PurchaseType::PropHintSpecial;
  }
}

std::vector<const DirectPurchase*> DirectPurchaseRef::GetDirectPurchasesByPropID(int propId) const {
  return GetDirectPurchasesByType(GetPurchaseTypeByPropId(propId));
}

bool DirectPurchaseRef::IsAdsDirectPurchase(int id) const {
  // An id without a row gives false, the same as a row of another type.
  const DirectPurchase* row = (*this)[id];
  return row && row->PurchaseType == static_cast<int>(PurchaseType::Ads);
}

bool DirectPurchaseRef::IsBattleDirectPurchase(int id) const {
  const DirectPurchase* row = (*this)[id];
  return row && row->PurchaseType == static_cast<int>(PurchaseType::BattleToken);
}

}  // namespace store
