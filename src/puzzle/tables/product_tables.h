#pragma once
// The tables of goods kinds.
#include <string>

#include "data/config/table_config.h"

namespace puzzle {

struct ProductData {
  CONFIG_FIELDS((int, Id), (std::string, Name), (int, Size), (data::AssetCell, Model), (int, ReverseCollectedRotation),
                (int, GoldChangeToggle))
};
class ProductDataConfig : public data::TableConfig<ProductData, "ProductData"> {};

// A named group of goods kinds to draw from.
struct ProductSet {
  CONFIG_FIELDS((int, Id), (std::string, Name), (data::IntList, Products))
};
class ProductSetConfig : public data::TableConfig<ProductSet, "ProductSet"> {};

// The kinds that winning a level makes available.
struct ProductUnlock {
  CONFIG_FIELDS((int, Id), (int, Level), (data::IntList, ProductIds))
};
class ProductUnlockConfig : public data::TableConfig<ProductUnlock, "ProductUnlock"> {};

}  // namespace puzzle
