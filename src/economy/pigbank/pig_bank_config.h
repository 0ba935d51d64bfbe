#pragma once
#include "data/config/const_config.h"
#include "data/config/table_config.h"

namespace economy {

// A tier of the pig bank: the one in force has the number of banks bought as `Id` (the nearest lower row).
struct GoldPigBankData {
  CONFIG_FIELDS((int, Id), (int, AddGold), (int, MinBuyGold), (int, MaxBuyGold), (int, StoreId))
};

class GoldPigBankDataConfig : public data::TableConfig<GoldPigBankData, "GoldPigBankData"> {};

// The gold keys are read but the tiers decide the amounts.
struct PigConst : data::ConstConfig<PigConst, "PigConst"> {
  CONFIG_FIELDS((int, PigUnLockLevel), (int, PigAddGold), (int, PigMaxGold), (int, PigMinGold))
};

}  // namespace economy
