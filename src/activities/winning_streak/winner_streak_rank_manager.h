#pragma once
// The winning-streak medal ranking: seasons on configured weekdays, the streak's medals, simulated opponents and the
// place's reward. Its state is DB::WinningStreakRank()'s one value; this keeps the configuration.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "activities/winning_streak/winning_streak_config.h"
#include "data/records/winning_streak_ranking_data.h"
#include "foundation/singletons/singleton.h"
#include "foundation/time/date_time.h"

namespace activities {

// Flags of WinningStreakRankingData::State.
struct ActivityState {
  enum : int {
    None = 0,
    Started = 1,
    Preview = 2,
    WaitingActivation = 4,
    Activated = 8,
    WaitingEnd = 16,
    Ended = 32,
    InGameMeetActivityConditionsReturnMainScene = 64,
    PopActivationDialog = 128,
    InGameActivityEndReturnMainScene = 256,
    PopActivityEndDialog = 512,
  };
};

struct RankingData {
  bool IsOwn = false;
  int Ranking = 0;
  std::string Name;
  int Medals = 0;
};

class WinnerStreakRankManager : public foundation::Singleton<WinnerStreakRankManager> {
 public:
  void InitData();

  void UpdateActivityState(bool isInGame, int lv);
  // Today's season window; false on a day without one.
  bool AnalyzeActivityTime(foundation::DateTime& startTime, foundation::DateTime& endTime) const;

  bool IsHasState(int state) const;
  void AddActivityState(int state, bool isSave = true);
  // Removing None clears every flag.
  void RemoveActivityState(int state, bool isSave = true);
  void EnterEndedState();
  void CompletedConsumeState(int state);

  bool IsActivityInProgress(bool isIgnoreEndLevel) const;
  bool IsActivityStarted() const { return IsHasState(ActivityState::Started); }
  bool IsActivityInPreview() const { return IsHasState(ActivityState::Preview); }
  bool IsActivityInWaitingEnd() const { return IsHasState(ActivityState::WaitingEnd); }
  bool IsAutoPopActivateDialog() const { return IsHasState(ActivityState::PopActivationDialog); }
  bool IsAutoPopEndDialog() const {
    return IsHasState(ActivityState::PopActivityEndDialog | ActivityState::WaitingEnd);
  }
  bool IsReturnMainScene();

  void Activate();
  std::pair<bool, int> AddMedals(bool isInGame, int lv);
  void ResetWinCount(bool isInGame, int lv, const std::string& triggerPlace);
  void AddIntegralByUseProp();
  void AddIntegralByGoldCoinRevive();
  bool IsShowActivityTip(bool isInGame, int lv);
  // The pair of StageCorrespondingMedal, by its place in the text, that a counted win reaching `streak` pays: the
  // last whose stage is at most the streak; -1 for none.
  int MedalStageIndex(int streak) const;
  // The pair and the medals that the next counted win pays.
  int NextWinStageIndex() const;
  int NextWinMedals() const;

  std::vector<RankingData> GetRankingsData() const;
  RankingData GetOwnRankingData() const;
  int GetEndTime() const;
  bool IsHasRewards(int ranking) const { return GetRewardConfig(ranking) != nullptr; }
  const WinningStreakRankingReward* GetRewardConfig(int ranking) const;
  // Grants the place's reward and ends the season, only while its end is due.
  void Receive(int ranking, std::function<void()> onCompleted);
  void GmAddMedals(int count);

  const WinningStreakConst& Const() const;

  // Opponents.
  void InitAIData(data::WinningStreakRankingData& data);
  bool AIFixedGrowth(data::WinningStreakRankingData& data);
  void AddAIMedals(data::WinningStreakRankingData& data, int growthCount, uint64_t streamKey);
  void AISpecialGrowth(data::WinningStreakRankingData& data);

 private:
  data::WinningStreakRankingData& Data() const;
  void Save() const;
  bool InProgressFor(bool isInGame, int lv) const;
  // The medals of a pair, never below 0; 0 for none.
  int StageMedals(int index) const;
  uint32_t SeasonSeed(const data::WinningStreakRankingData& data) const;
  // The timed growth steps due over the `f` seconds that start `d` seconds after the activation; `f` is left with
  // the seconds past the last whole interval.
  int64_t StepsDue(int64_t d, int64_t& f) const;
  // What the stored season lost to damage: rivals from their growth, the player's medals from the best streak.
  void RebuildLost();
  // A running season's start or end that cannot be read, from the other: the season keeps its span and medals.
  bool RebuildTimes();

  const WinningStreakConst* const_ = nullptr;
  const WinningStreakRankingRewardConfig* rewardConfig_ = nullptr;
  const RankAIPlayerNameConfig* nameConfig_ = nullptr;
  const WinningStreakRankingAIFixedGrowthDataConfig* fixedConfig_ = nullptr;
  const WinningStreakRankingAISpecialGrowthDataConfig* specialConfig_ = nullptr;
};

}  // namespace activities
