#pragma once
// The gold-block activity; while it is closed no goods are gold.
#include <vector>

namespace puzzle {

class Product;
struct LevelData;

class GoldProductPort {
 public:
  virtual ~GoldProductPort() = default;

  virtual void SetGoldProductExist(const std::vector<const LevelData*>& /*stages*/, bool /*isLevelOpen*/,
                                   const std::vector<bool>& /*isOpens*/) {}
  // Whether the next group of three is made gold.
  virtual bool CanCreateGoldProduct(int /*productSurplus*/, bool /*controlCount*/, int /*stageIndex*/) { return false; }
  // A true answer counts one more gold product on show.
  virtual bool CanPopGoldProduct(bool /*isInit*/) { return false; }
  virtual void AddGoldProduct(Product* /*product*/) {}
};

}  // namespace puzzle
