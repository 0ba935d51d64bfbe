/*
 * Builds the catalogue from three tables. Init first makes an entry per accepted Stores row and
 * then attaches gifts and direct purchases by store id, so the entries must exist before the last
 * two loops run. infos_ owns the entries and the two maps hold plain pointers to them; these
 * survive growth of the vector because each entry is allocated on its own.
 */
#include "store/catalogue/store_ref.h"

#include "data/config/config_manager.h"
#include "engine/log.h"
#include "foundation/text/format.h"

namespace store {

void StoreRef::Init() {
  infos_.clear();
  dicStores_.clear();
  dicStoresByProductId_.clear();
  for (const Stores& row : data::ConfigManager::GetConfigOrEmpty<StoresConfig>().Rows()) {
    // A repeated store id is skipped without a log, and the first row stays.
    if (dicStores_.contains(row.Id)) continue;
    // A product id must lead to one entry. If store ids 1 and 2 share one, 2 is in neither map,
    // and a gift for store id 2 is then ignored.
    if (const auto used = dicStoresByProductId_.find(row.GoogleProductId); used != dicStoresByProductId_.end()) {
      engine::Log::Error("Stores: product id " + row.GoogleProductId + " of store id " + std::to_string(row.Id) +
                         " is already used by store id " + std::to_string(used->second->Id()) + "; row refused");
      continue;
    }
    auto info = std::make_unique<StoreInfo>();
    info->stores = row;
    info->Price = foundation::Format("${0:F}", row.UsDollor);
    dicStores_[row.Id] = info.get();
    dicStoresByProductId_[row.GoogleProductId] = info.get();
    infos_.push_back(std::move(info));
  }
  for (const Gift& row : data::ConfigManager::GetConfigOrEmpty<GiftConfig>().Rows()) SetStoreGift(row.StoreId, row);
  for (const DirectPurchase& row : data::ConfigManager::GetConfigOrEmpty<DirectPurchaseConfig>().Rows())
    SetStoreDirectPurchase(row.StoreId, row);
}

void StoreRef::Clear() {
  dicStores_.clear();
  infos_.clear();
  dicStoresByProductId_.clear();
}

StoreInfo* StoreRef::operator[](int storeId) const {
  const auto it = dicStores_.find(storeId);
  return it == dicStores_.end() ? nullptr : it->second;
}

StoreInfo* StoreRef::operator[](const std::string& productId) const {
  const auto it = dicStoresByProductId_.find(productId);
  return it == dicStoresByProductId_.end() ? nullptr : it->second;
}

// The entry keeps the address of the row, so the row must outlive the entry. An unknown store id
// is ignored.
void StoreRef::SetStoreGift(int storeId, const Gift& gift) {
  StoreInfo* info = (*this)[storeId];
  if (!info) return;
  if (info->gift) {
    engine::Log::Error(foundation::Format("storeInfo id:{0} is have giftId:{1}", storeId, info->gift->Id));
    return;
  }
  info->gift = &gift;
}

// An entry can hold a gift as well; StoreInfo then takes name, items and discount from the gift.
void StoreRef::SetStoreDirectPurchase(int storeId, const DirectPurchase& directPurchase) {
  StoreInfo* info = (*this)[storeId];
  if (!info) return;
  if (info->directPurchase) {
    engine::Log::Error(foundation::Format("storeInfo id:{0} is have directId:{1}", storeId, info->directPurchase->Id));
    return;
  }
  info->directPurchase = &directPurchase;
}

}  // namespace store
