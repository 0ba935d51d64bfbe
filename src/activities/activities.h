#pragma once
// The one provider of play::ActivitiesPort: each activity adds the overrides it answers and forwards them to its
// manager; the rest keep the port's defaults.
#include "play/ports/activities_port.h"

namespace activities {

class Activities final : public play::ActivitiesPort {
 public:
  // The battle pass: activities/battle_pass/battle_pass_ports.cpp.
  void AddBattlePassKey() override;
  bool IsBattlePassLevelUp() override;
  bool HasBoughtBattlePass() override;
  bool WantsBattlePassBanner() override;
  std::optional<int> BattlePassUnLockLevel() override;

  // Victories.
  void SetVictoriesData(bool isWin) override;
  bool IsVictoriesRunning() override;
  std::string VictoriesRewardBoxName() override;
  int JudgeVictoriesAutoEject() override;

  // Road to riches.
  void AddRoadToRichesProgress() override;
  void ClearRoadToRichesProgress() override;
  void RefreshRoadToRiches() override;
  bool IsRoadToRichesOpen() override;
  bool IsOnRoadToRiches() override;

  // The star league.
  void AddStarLeaguePoints(int stars) override;

  // The winning-streak medal ranking.
  std::optional<int> AddMedals(bool isInGame, int level) override;
  void OpenGetMedalsDialog(int medals, std::function<void()> onClose) override;
  void AddIntegralByGoldCoinRevive() override;
  void AddIntegralByUseProp() override;
  void ResetWinCount(bool isInGame, int level, const std::string& triggerPlace) override;
  void PlaceWinningStreakStartTip(engine::SceneObject& holder) override;
  void ShowWinningStreakStartTip(engine::SceneObject& holder, float delayShow) override;
  bool IsShowMedalsTip(int level) override;
  bool TakeMedalsReturnHomeRequest() override;

  // Gold blocks: activities/goldblock/gold_ports.cpp.
  int GoldBlockCollectCount() override;
  int GoldBlockTotalCount() override;
  void AddGoldBlockAnimation(engine::SceneObject& layer, glm::vec2 start, glm::vec2 end, glm::vec2 offset,
                             int pathMagnification) override;

  // Special reward block: activities/specialblock/special_block_ports.cpp.
  void ShowSpecialRewardLayer(engine::SceneObject& layer) override;

  // Level turntable: activities/turntable/turntable_ports.cpp.
  bool CheckTurntableLevelProgressComplete() override;
  void ShowTurntable(int layer, std::function<void(bool videoWatched)> onClose) override;
};

}  // namespace activities
