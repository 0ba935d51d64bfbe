/*
 * Holds the player's lasting progress, ad quotas, spending and difficulty state, and adds a few
 * rules to the accessors generated from the field list. Level numbers hang on MaxPassedLevel:
 * GetCurrentLevel adds 1 to it without a check, so a value from elsewhere should first pass
 * IsPassedLevel. That refuses the largest int, whose successor would overflow; 2147483646 is the
 * last value accepted. Monthly stars are added under the key held in MonthIssue, so SetMonthIssue
 * has to come before AddMonthIssueSumStar for the stars to count.
 */
#pragma once
#include <limits>

#include "data/store/record_macros.h"

namespace data {

// The accessor of the monthly star map ends in an underscore, which marks it as the raw form
// behind GetMonthIssueSumStar and AddMonthIssueSumStar. currentLevelFailCount is keyed by the
// highest passed level, not the one being played: with 41 passed, failures on level 42 belong
// under 41. loginTimestamp is in UTC seconds but difficultyLoginTimestamp in local seconds, so
// they must not be compared directly; at UTC+8 the same moment differs by 28800. difficultyLevel
// is the one number here that starts at 1 and not 0.
#define DATA_USER_FIELDS(F)                                                                                 \
  F(VALUE, bool, adFree, AdFree, false, Save, Remote)                                                       \
  F(VALUE, bool, isPayingUsers, IsPayingUsers, false, Save, Remote)                                         \
  F(VALUE, int, firstConsumeLv, FirstConsumeLv, 0, Save, Remote)                                            \
  F(VALUE, int, surReviveAdNum, SurReviveAdNum, 0, Save, Remote)                                            \
  F(VALUE, int, surHintAdNum, SurHintAdNum, 0, Save, Remote)                                                \
  F(VALUE, int, surFreezeAdNum, SurFreezeAdNum, 0, Save, Remote)                                            \
  F(VALUE, int, surMagicAdNum, SurMagicAdNum, 0, Save, Remote)                                              \
  F(VALUE, int, surRefreshAdNum, SurRefreshAdNum, 0, Save, Remote)                                          \
  F(VALUE, int, surFreeGoldNum, SurFreeGoldNum, 0, Save, Remote)                                            \
  F(VALUE, int, sumStarLevel, SumStarLevel, 0, None, Local)                                                 \
  F(VALUE, std::string, adNumResetTime, AdNumResetTime, "", Save, Remote)                                   \
  F(VALUE, float, totalConsume, TotalConsume, 0, Save, Remote) /* US dollars */                             \
  F(VALUE, int, needReducedDifficultLevel, NeedReducedDifficultLevel, 0, Save, Remote)                      \
  F(VALUE, int, maxChallengedLevel, MaxChallengedLevel, 0, Save, Remote)                                    \
  F(VALUE, int, maxPassedLevel, MaxPassedLevel, 0, Save, Remote)                                            \
  F(MAP, CountByName, MonthIssueSumStar, MonthIssueSumStar_, {}, Save, Remote)                              \
  F(VALUE, std::string, monthIssue, MonthIssue, "", None, Local)                                            \
  F(VALUE, int, sumStar, SumStar, 0, Save, Remote)                                                          \
  F(TIME, int64_t, loginTimestamp, LoginTimestamp, 0, Save, Remote) /* UTC seconds */                       \
  F(VALUE, int, payingUserEasyLevelStart, PayingUserEasyLevelStart, 0, Save, Local)                         \
  F(VALUE, int, payingUserEasyLevelEnd, PayingUserEasyLevelEnd, 0, Save, Local)                             \
  F(VALUE, int, payingUserDifficultyReduce, PayingUserDifficultyReduce, 0, Save, Local)                     \
  F(VALUE, int, totalReviveCount, TotalReviveCount, 0, Save, Local)                                         \
  F(VALUE, bool, isDifficultyLevelInit, IsDifficultyLevelInit, false, Save, Local)                          \
  F(VALUE, int, consecutiveFailTimes, ConsecutiveFailTimes, 0, Save, Local)                                 \
  F(VALUE, int, consecutiveFailReduceTimes, ConsecutiveFailReduceTimes, 0, Save, Local)                     \
  F(VALUE, int, difficultyStage, DifficultyStage, 0, Save, Remote)                                          \
  F(VALUE, bool, isDifficultyStageInit, IsDifficultyStageInit, false, Save, Remote)                         \
  F(LIST, int, difficultySampleLevelsFailCount, DifficultySampleLevelsFailCount, {}, Save, Remote)          \
  F(MAP, CountById, currentLevelFailCount, CurrentLevelFailCount, {}, Save, Remote) /* by maxPassedLevel */ \
  F(VALUE, int, difficultyLevel, DifficultyLevel, 1, Save, Remote)                                          \
  F(VALUE, int, reviveTimes, ReviveTimes, 0, Save, Remote)                                                  \
  F(VALUE, bool, isGuideMoveShelf, IsGuideMoveShelf, false, Save, Remote)                                   \
  F(VALUE, int, difficultyLoginFixLevelCount, DifficultyLoginFixLevelCount, 0, Save, Remote)                \
  F(VALUE, int, difficultyLoginFixCount, DifficultyLoginFixCount, 0, Save, Remote)                          \
  F(TIME, int64_t, difficultyLoginTimestamp, DifficultyLoginTimestamp, 0, Save, Remote) /* local seconds */ \
  F(VALUE, int, levelFailCount, LevelFailCount, 0, Save, Remote)                                            \
  F(VALUE, bool, isGuideStageIn, IsGuideStageIn, false, Save, Remote)                                       \
  F(VALUE, int, surEnergyAdNum, SurEnergyAdNum, 0, Save, Remote)                                            \
  F(VALUE, int, surShoppingCarAdNum, SurShoppingCarAdNum, 0, Save, Remote)                                  \
  F(VALUE, int, surStarDoubleAdNum, SurStarDoubleAdNum, 0, Save, Remote)                                    \
  F(VALUE, int, surExtraTimeAdNum, SurExtraTimeAdNum, 0, Save, Remote)                                      \
  F(LIST, float, boosterVictoryValueOfSampleLevels, BoosterVictoryValueOfSampleLevels, {}, Save, Remote)

// Generates the base class that User builds on. User declares SetMonthIssue again with the same
// name, so a call on a User gets the check for an empty issue before the value reaches the
// inherited setter.
DATA_DECLARE_ACCESSOR(IUser, DATA_USER_FIELDS);

// Progress, stars, daily ad quotas (sur...) and the state of the dynamic difficulty.
class User final : public IUser {
 public:
  // The level to play next.
  int GetCurrentLevel() const { return MaxPassedLevel() + 1; }
  // A highest passed level the game can go on from: the level after it still has a number.
  static constexpr bool IsPassedLevel(int level) { return level >= 0 && level < std::numeric_limits<int>::max(); }
  // Never lowers the stored level: with 50 stored, 47 leaves 50 and 53 raises it to 53. The setter
  // is called in both cases, even when the value stays the same.
  void UpdateMaxChallengedLevel(int level);

  // Reads the total of whichever month the key names, not just the current one, and changes
  // nothing.
  int GetMonthIssueSumStar(const std::string& key) const;
  // Adds to the current ranking month; nothing while that is unknown.
  void AddMonthIssueSumStar(int addCount);
  // An empty issue is ignored.
  void SetMonthIssue(const std::string& monthIssue);
  // The day the daily ad quotas belong to.
  std::span<const std::string_view> PeriodFields() const override;
};

}  // namespace data
