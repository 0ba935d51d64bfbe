#pragma once
// The victories event: on chosen weekdays, for a few hours of the local clock, won levels in a row lengthen a run
// whose best value unlocks the chests of the event's track.
#include <memory>
#include <string>
#include <vector>

#include "activities/victories/victories_config.h"
#include "foundation/singletons/singleton.h"

namespace activities {

enum class VictoriesActivityState { BeforeStarting = 0, Starting = 1, NoStart = 2 };

struct VictoriesActivityRewardInfo {
  const VictoriesActivity* cfg = nullptr;
  int rewardState = 0;  // 0 locked, 1 ready to open, 2 opened
};

class VictoriesActivityMgr : public foundation::Singleton<VictoriesActivityMgr> {
 public:
  static constexpr const char* EventNameDataReset = "VictoriesActivity_DataReset";
  static constexpr const char* EventNameStatusChanged = "VictoriesActivity_StatusChanged";

  void RefreshActivityStatus();
  VictoriesActivityState CurrentStatus() const { return status_; }
  bool JudgeActivityStarting();

  // Local-clock seconds.
  int64_t StartTime() const;
  int64_t EndTime() const;
  int LeftSeconds() const;
  bool IsCurrentActivityEnded() const;

  // Null without chest groups.
  const VictoriesActivityConfigProcessed::Group* CurrentGroup();
  int GetFullProgress();
  bool ReachFullProgress();

  void SetData(bool isWin);
  std::vector<VictoriesActivityRewardInfo> GetRewardInfos(int groupIndex);
  // Opens the ready chest `id`, or every ready one for -1; what they give, empty when nothing opened.
  data::IntMap Receive(int id);
  bool HasGetAllChests() const;
  // 1 the start notice, 2 the event dialog, 3 chests to open, 0 nothing.
  int JudgeAutoEject();

  const std::string& RewardBoxName() const { return rewardBoxName_; }
  void SetRewardBoxName(std::string name) { rewardBoxName_ = std::move(name); }
  int PreviousProgress() const { return previousProgress_; }
  // The data set's group count; the chest figures register one per group.
  int GroupCount();

 private:
  const VictoriesActivityConst* Const() const;
  const VictoriesActivityConfigProcessed* Table();
  bool RefreshIssue(int64_t& start) const;
  void ResetData(int64_t start);
  void AddProgress();
  void ResetProgress();
  // Position to row of the ready chests; empty when the record does not fit the group.
  std::vector<std::pair<int, const VictoriesActivity*>> GetNoReceiveRewardCfg(int groupIndex);
  bool ChestsFit(const VictoriesActivityConfigProcessed::Group& group);

  VictoriesActivityState status_ = VictoriesActivityState::NoStart;
  std::string rewardBoxName_;
  int previousProgress_ = 0;
  const VictoriesActivityConfig* tableSource_ = nullptr;
  std::unique_ptr<VictoriesActivityConfigProcessed> table_;
  bool misfitLogged_ = false;
};

}  // namespace activities
