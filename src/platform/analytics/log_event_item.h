#pragma once
// The automatic item, coin and energy events: one for every change of the bag that names its source.
#include <string>

#include "data/ports/analytics_port.h"

namespace platform {

class LogEventItem {
 public:
  static LogEventItem& I();

  // Subscribes to the bag's changes; again it does nothing, so a reload sends no event twice.
  static void Init();
  void TrackUpdateItem(data::PropID id, int oldCount, int nowCount, const std::string& s_place,
                       const std::string& dillId);
  // A prop used without spending it, and props given with a revive.
  void UsingItemOnFree(const std::string& itemType);
  void GetItemOnFree(int number, const std::string& itemType, const std::string& dillId);

  // The minutes of unlimited energy that the rewards dialog is about to grant.
  int CacheEnergyTime = 0;

 private:
  bool subscribed_ = false;
};

}  // namespace platform
