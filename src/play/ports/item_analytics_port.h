#pragma once
// The analytics events of props and energy that do not follow from a change of the bag.
#include <string>

namespace play {

class ItemAnalyticsPort {
 public:
  virtual ~ItemAnalyticsPort() = default;

  virtual void Deduct_Energy(int /*left*/) {}
  virtual void UsingItemOnFree(const std::string& /*itemType*/) {}
  virtual void GetItemOnFree(int /*number*/, const std::string& /*itemType*/, const std::string& /*orderId*/) {}
  // The minutes of unlimited energy granted last.
  virtual void SetEnergyTimeCache(int /*minutes*/) {}
};

}  // namespace play
