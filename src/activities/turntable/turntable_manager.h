#pragma once
// The level turntable: which passed level opens the next wheel, its reward group and won sectors, its look and the
// day's video spins; and the spin rules the wheel dialog runs on its sectors.
#include <vector>

#include "activities/turntable/turntable_tables.h"
#include "foundation/events/event.h"
#include "foundation/singletons/singleton.h"

namespace activities {

struct LevelTurntableOpenEvent : foundation::EventBase<> {};

class TurntableManager : public foundation::Singleton<TurntableManager>, public foundation::IEventSender {
 public:
  static constexpr const char* kSign = "LevelTurntable";

  struct LevelProgress {
    int currentCount = 0;
    int maxCount = 0;
  };
  struct TurntableItemInfo {
    int areaId = 0;  // 1-based sector
    int freeWeight = 0;
    int adWeight = 0;
    bool isSelect = false;
    const LevelTurntableReward* reward = nullptr;
  };

  void InitData();

  // Null, logged, when no row can be reached.
  const LevelTurntable* GetCurrentLevelTurntable();
  const LevelTurntable* GetNextLevelTurntable();
  LevelProgress GetCurrentLevelProgress();
  // A wheel is due; never without a row.
  bool CheckLevelProgressComplete();

  int FreeTimes() const;
  // Never below 0.
  int AdTimes() const;
  std::vector<const LevelTurntableReward*> GetCurrentGroupRewardConfigs();
  std::vector<TurntableItemInfo> MakeItemInfos();

  void CheckSameDay();
  // An opening: the day, the show count and its reset, the level mark and the next row.
  void OnTurntableShow();
  void ResetTurntableRewardGroup();
  void ResetTurntable();

  // The sector a spin stops on, drawn in proportion to the weights of the sectors not won; 0 when none is left.
  int RandomAreaByRule(bool isAd, const std::vector<TurntableItemInfo>& itemInfos) const;
  // Grants the sector's prize; gives the bag's count before.
  int GrantArea(int areaId, const std::vector<TurntableItemInfo>& itemInfos) const;
  // Marks it won and shares its weight; true when the wheel was completed and has reset.
  bool SetRewardItemSelect(int index, std::vector<TurntableItemInfo>& itemInfos);
  void AddWatchedVideo();

 private:
  const LevelTurntableConst* const_ = nullptr;
  const LevelTurntableConfig* levels_ = nullptr;
  const LevelTurntableRewardConfig* rewards_ = nullptr;
};

}  // namespace activities
