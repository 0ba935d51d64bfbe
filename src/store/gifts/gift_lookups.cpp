// Gifts, tiers and catalogue entries by id and type, and the fixed lists.
#include "store/gifts/gift_manager.h"

#include "data/config/config_manager.h"
#include "engine/log.h"
#include "foundation/text/format.h"
#include "foundation/text/strings.h"
#include "store/catalogue/store_ref.h"
#include "store/gifts/combination_entry.h"
#include "store/gifts/gift_records.h"
#include "store/purchase/stores_mgr.h"

namespace store {

using foundation::Format;
using gift_records::Find;

const StoreInfo* GiftManager::GetStoreInfo(int storeId) { return StoresMgr::Catalogue()[storeId]; }

// The result may be null, and the callers here test it before they use the entry.
const StoreInfo* GiftManager::EntryOf(const Gift& gift) {
  // A second gift on one entry is refused by the catalogue and never sold.
  const StoreInfo* config = GetStoreInfo(gift.StoreId);
  // Compares addresses, not ids, so `gift` must be the configuration row itself; a copy of the row
  // would never match its entry.
  return config && config->gift == &gift ? config : nullptr;
}

// Reads the map that Init fills and Clear empties, so every id gives null between the two.
const Gift* GiftManager::GetGiftConfig(int id) { return Find(giftConfigs_, id).value_or(nullptr); }

// Scans the table in row order instead of using giftConfigs_. A type without rows is logged and
// still returns an empty list.
std::vector<const Gift*> GiftManager::GetGiftConfig(GiftType type) {
  std::vector<const Gift*> gifts;
  for (const Gift& row : data::ConfigManager::GetConfigOrEmpty<GiftConfig>().Rows())
    if (row.Type == static_cast<int>(type)) gifts.push_back(&row);
  if (gifts.empty())
    engine::Log::Error(Format("get gift config error. no find gift config. GiftType:{0}", static_cast<int>(type)));
  return gifts;
}

// Empty for an unknown id and also for a gift that no catalogue entry sells, so the list builders
// below drop both kinds without logging.
std::optional<GiftData> GiftManager::GetGiftDataById(int id) {
  const Gift* gift = GetGiftConfig(id);
  const StoreInfo* config = gift ? EntryOf(*gift) : nullptr;
  if (!config) return std::nullopt;
  return GiftData::Of(*gift, *config);
}

std::vector<GiftData> GiftManager::GetFixedTypeGiftsData(GiftType type) {
  std::vector<GiftData> gifts;
  for (const Gift* gift : GetGiftConfig(type))
    if (auto data = GetGiftDataById(gift->Id)) gifts.push_back(*data);
  return gifts;
}

const GiftStalls* GiftManager::GetGiftStallConfig() {
  const int stall = GetCurrentStall();
  const GiftStalls* row = data::ConfigManager::GetConfigOrEmpty<GiftStallsConfig>().FindRow(stall);
  if (!row) engine::Log::Error(Format("get gift stall config error, no find. Stall：{0}", stall));
  return row;
}

// Returns a copy. An empty result means either an unknown tier, which is logged, or a tier whose
// row lists no gifts, which is not.
std::vector<int> GiftManager::GetGiftIdsByStall(int stall) {
  const auto ids = giftStallsData_.find(stall);
  if (ids != giftStallsData_.end()) return ids->second;
  engine::Log::Error(Format("get gifts by stall error. no find config. Stall:{0}", stall));
  return {};
}

std::vector<GiftData> GiftManager::GetGiftsByStall(int stall) {
  std::vector<GiftData> gifts;
  for (const int id : GetGiftIdsByStall(stall))
    if (auto data = GetGiftDataById(id)) gifts.push_back(*data);
  return gifts;
}

// For "1:2:30|1:3:40" the result is gift 30, its associated gifts, gift 40, then its associated
// gifts. Associated gifts are not expanded further, and a gift named twice appears twice.
std::vector<GiftData> GiftManager::GetGiftIds(const std::string& idString) {
  std::vector<GiftData> gifts;
  if (idString.empty()) return gifts;
  for (const std::string& row : foundation::Split(idString, '|')) {
    const auto entry = ParseCombinationEntry(row);
    if (!entry) {
      engine::Log::Error("GiftStalls: combination row \"" + row + "\" is not three numbers; skipped");
      continue;
    }
    // When the leading gift cannot be sold, its associated gifts are left out with it. An unsold
    // associated gift drops only itself.
    const auto data = GetGiftDataById(entry->GiftId);
    if (!data) continue;
    gifts.push_back(*data);
    for (const int associated : data->GiftRow().AssociatedGiftIds)
      if (auto more = GetGiftDataById(associated)) gifts.push_back(*more);
  }
  return gifts;
}

// The order is fixed: the tier's plain gifts, then the novice, regular and daily loop
// combinations. Repeats across the four sources are kept.
std::vector<GiftData> GiftManager::GetAllGiftsByStall() {
  const GiftStalls* row = GetGiftStallConfig();
  if (!row) return {};
  std::vector<GiftData> gifts;
  for (const int id : row->GiftIds)
    if (auto data = GetGiftDataById(id)) gifts.push_back(*data);
  for (const std::string* list : {&row->CombinationNoviceGiftIds, &row->CombinationGiftIds,
                                  &row->DailyCombinationLoopGiftIds})
    for (GiftData& data : GetGiftIds(*list)) gifts.push_back(data);
  return gifts;
}

}  // namespace store
