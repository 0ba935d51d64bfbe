/*
 * Declares the row types and table classes of the store's purchases, in which rows refer to one
 * another by id, along with the enums that name their number codes.
 */
#pragma once
// The three tables of what can be bought for money.
#include <string>

#include "data/config/cells.h"
#include "data/config/table_config.h"

namespace store {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// The values are written out because the tables hold them as plain ints: renumbering an entry
// would change what existing rows mean.
enum class PurchaseType {
  None = 0,
  Ads = 1,
  Pig = 2,
  BattleToken = 3,
  TreasureChain = 4,
  PropHint = 5,
  PropFreeze = 6,
  PropEnergyTime = 7,
  PropHintSpecial = 8,
  PropFreezeSpecial = 9,
  PropMagicSpecial = 10,
  PropRefreshSpecial = 11,
};

// Starts at 1, so a TriggerType of 0 matches none of these.
enum class PurchaseTriggerType { Gift = 1, Gold = 2, PropGoldBanner = 3 };

struct Stores {
  CONFIG_FIELDS((int, Id), (std::string, GoogleProductId), (std::string, AppleProductId), (int, ProductType),
                (float, UsDollor))
};
class StoresConfig : public data::TableConfig<Stores, "Stores"> {};

struct DirectPurchase {
  CONFIG_FIELDS((int, Id), (int, StoreId), (int, PurchaseType), (std::string, Name), (int, Discount),
                (std::string, Items), (std::string, IconRes), (std::string, Decription))
};
class DirectPurchaseConfig : public data::TableConfig<DirectPurchase, "DirectPurchase"> {};

struct DirectPurchaseStalls {
  CONFIG_FIELDS((int, Id), (int, Stalls), (int, TriggerType), (data::IntList, DirectPurchaseIds))
};
class DirectPurchaseStallsConfig : public data::TableConfig<DirectPurchaseStalls, "DirectPurchaseStalls"> {};

}  // namespace store
