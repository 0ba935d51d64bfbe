#pragma once
#include <string>

#include "data/config/cells.h"
#include "data/config/table_config.h"

namespace economy {

// A box of the ad reward set; `GoldCost` -1 marks a free one.
struct ShopAdBox {
  CONFIG_FIELDS((int, Id), (int, Quailty), (data::IntMap, Rewards), (int, GoldCost), (std::string, Name),
                (std::string, Describe), (int, ShowRewardBox))
};

class ShopAdBoxConfig : public data::TableConfig<ShopAdBox, "ShopAdBox"> {};

}  // namespace economy
