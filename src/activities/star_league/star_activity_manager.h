#pragma once
// The star league: seasons on the shared activity schedule, the board of simulated opponents, settlement and the
// rank ladder. State lives in DB::StarActivity(); this keeps the configuration and the board.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "activities/star_league/star_activity_config.h"
#include "activities/star_league/star_activity_player_info.h"
#include "data/config/activity_schedule.h"
#include "foundation/singletons/singleton.h"
#include "foundation/time/date_time.h"

namespace activities {

class StarActivityManager : public foundation::Singleton<StarActivityManager> {
 public:
  static constexpr const char* kEndingBoxPath = "Prefabs/UI/Activity/StarActivity/StarActivityEndingBox";
  static constexpr const char* kActivationBoxPath = "Prefabs/UI/Activity/StarActivity/StarActivityActivationBox";
  static constexpr const char* kDialogPath = "Prefabs/UI/Activity/StarActivity/StarActivityDialog";
  static constexpr const char* kNameFile = "cfgRankingStar";

  struct Issue {
    int64_t number = -1;  // -1 before the schedule's start
    int64_t passedSeconds = 0;
  };

  void InitData();
  void UpdateRankConfig();

  Issue CalculateCurrentIssue() const;
  bool IsActivityOpen(bool checkTime) const;
  int64_t GetRemainingTime() const;
  int64_t ContinuedTime() const { return continuedTime_; }
  // The record's season has begun and its running time is over.
  bool IsRecordedSeasonOver() const;

  bool IsGetJoinReward() const;
  int BigRankLevel() const;
  int SmallRankLevel() const;
  int CurrentIssue() const;
  bool IsAutoEjectedDialog() const;

  // `queueEnding` puts the ending box on the home pop-up queue when the joined season is over unsettled.
  void RefreshActivity(bool showEnding);
  void StartNewIssues();
  void CheckIsOpenStarActivityView();
  void AlreadyOpenStarActivityView();
  void ActivationActivity();
  void AddPoint(int addCount);

  std::optional<StarActivityPlayerInfo> GetMyRankInfo();
  // The board with its separators.
  const std::vector<StarActivityPlayerInfo>& GetPlayerList();
  // Grants the place's reward and moves the rank once per season.
  void SettleAccounts(const StarActivityPlayerInfo& rankInfo);
  void RankUp();
  void RankDown();
  void SortPlayer();
  void UpdatePlayerList();

  // Opponents.
  void SpawnPlayer(const std::vector<std::string>* names);
  // The developer console's hooks; they do nothing.
  void ClearPlayer() {}
  void SpawnPlayer() {}
  void AddAIPoint(int /*addTime*/) {}
  std::vector<std::string> LoadNameFormJson() const;
  void ChangePlayerInfo();
  const StarActivityPointAdd* GetPointAddInfo(int starNumber) const;
  // What the player's place adds to the chance, the gain bound and the least gain.
  struct PlaceCorrection {
    float chance = 0;
    int bound = 0;
    int least = 0;
  };
  PlaceCorrection GetPlaceCorrection() const;
  int GetPointChangeValue(const StarActivityPointAdd& row, const PlaceCorrection& correction, uint32_t seed) const;
  template <class Map>
  int GetGradeInterval(const Map& corrections) const;

  // The openers of the ending box and the join box that go on the home pop-up queue; the screens set them.
  void (*openEndingBox)() = nullptr;
  void (*openActivationBox)() = nullptr;
  // Runs when the name service's answer, or its failure, has given the season its opponents.
  void (*opponentsSpawned)() = nullptr;

  const StarActivityConst* Const() const { return const_; }
  const StarActivityReward* CurrentRewardRow() const { return rewardRow_; }
  int BigRankCount() const { return static_cast<int>(rankInfo_.size()); }

 private:
  void UpdatePlayerPoint(int firstTick, int addTime);
  // Seconds of the recorded season's running time that have passed: all of it once the season is over or the
  // league is closed; none known while the clock stands before the recorded season or has not answered yet.
  std::optional<int64_t> ElapsedRunningTime() const;
  uint32_t SeasonSeed() const;
  int PlayerNumber() const;
  // The names usable as opponents: distinct, non-empty, at most 24 characters, no control characters.
  static std::vector<std::string> Usable(const std::vector<std::string>& names);

  const StarActivityConst* const_ = nullptr;
  const StarActivityRankConfig* rankConfig_ = nullptr;
  const StarActivityRankLimitConfig* limitConfig_ = nullptr;
  const StarActivityRewardConfig* rewardConfig_ = nullptr;
  const StarActivityPointAddConfig* pointAddConfig_ = nullptr;
  std::optional<data::ActivitySchedule> schedule_;
  int unlockLevel_ = 0;
  int64_t continuedTime_ = 0;
  bool toggle_ = false;

  const StarActivityRank* rankRow_ = nullptr;
  const StarActivityRankLimit* limitRow_ = nullptr;
  const StarActivityReward* rewardRow_ = nullptr;
  std::map<int, int> rankInfo_;  // big rank to its count of small ranks

  std::vector<StarActivityPlayerInfo> players_;
  std::vector<StarActivityPlayerInfo> rankInfoList_;
  int myPlace_ = 0;  // from the last sort, for the whole advance
};

}  // namespace activities
