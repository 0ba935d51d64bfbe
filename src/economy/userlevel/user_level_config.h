#pragma once
#include "data/config/cells.h"
#include "data/config/const_config.h"
#include "data/config/table_config.h"

namespace economy {

// A row leads to player level `UserLevelId`; -1 marks a row of the pool that the later levels draw from.
struct UserLevelData {
  CONFIG_FIELDS((int, Id), (int, UserLevelId), (data::IntMap, Rewards), (int, NeedScore))
};

class UserLevelDataConfig : public data::TableConfig<UserLevelData, "UserLevelData"> {};

struct UserLevelConst : data::ConstConfig<UserLevelConst, "UserLevelConst"> {
  CONFIG_FIELDS((int, AddScore), (int, LevelUpCD), (int, OtherGoldNumber), (int, UserInterstitialUnlockLevel),
                (int, UserLevelFunctionStage))
};

}  // namespace economy
