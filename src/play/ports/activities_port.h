#pragma once
// What play reports to, and asks of, the live activities. By default none is running.
#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <string>

namespace engine {
class SceneObject;
}

namespace play {

class ActivitiesPort {
 public:
  virtual ~ActivitiesPort() = default;

  virtual void AddBattlePassKey() {}
  // The pass went up a tier in this level.
  virtual bool IsBattlePassLevelUp() { return false; }
  // The pass is valid and its current issue is bought.
  virtual bool HasBoughtBattlePass() { return false; }
  virtual bool WantsBattlePassBanner() { return false; }
  virtual std::optional<int> BattlePassUnLockLevel() { return std::nullopt; }

  virtual void AddStarLeaguePoints(int /*stars*/) {}

  virtual void SetVictoriesData(bool /*isWin*/) {}
  virtual bool IsVictoriesRunning() { return false; }
  virtual std::string VictoriesRewardBoxName() { return {}; }
  // What is due: 1 the pre-start notice, 2 the started dialog, 3 unclaimed chests, 0 nothing.
  virtual int JudgeVictoriesAutoEject() { return 0; }

  // Of the running level.
  virtual int GoldBlockCollectCount() { return 0; }
  virtual int GoldBlockTotalCount() { return 0; }
  // Flies a gold block across `layer`, in its local space.
  virtual void AddGoldBlockAnimation(engine::SceneObject& /*layer*/, glm::vec2 /*start*/, glm::vec2 /*end*/,
                                     glm::vec2 /*offset*/, int /*pathMagnification*/) {}

  // Fills the HUD's empty "SpecialRewardLayer" once, when the HUD is made.
  virtual void ShowSpecialRewardLayer(engine::SceneObject& /*layer*/) {}

  virtual bool CheckTurntableLevelProgressComplete() { return false; }
  virtual void ShowTurntable(int /*layer*/, std::function<void(bool videoWatched)> onClose) { onClose(false); }

  virtual void AddRoadToRichesProgress() {}
  virtual void ClearRoadToRichesProgress() {}
  virtual void RefreshRoadToRiches() {}
  virtual bool IsRoadToRichesOpen() { return false; }
  // The player's step is not beyond the last one.
  virtual bool IsOnRoadToRiches() { return false; }

  // Records a win for the winning-streak ranking; the medals it earned, if any.
  virtual std::optional<int> AddMedals(bool /*isInGame*/, int /*level*/) { return std::nullopt; }
  virtual void OpenGetMedalsDialog(int /*medals*/, std::function<void()> onClose) { onClose(); }
  virtual void AddIntegralByGoldCoinRevive() {}
  virtual void AddIntegralByUseProp() {}
  virtual void ResetWinCount(bool /*isInGame*/, int /*level*/, const std::string& /*triggerPlace*/) {}
  // Puts the ranking's tip, hidden, in `holder`; the boosters' start shows it.
  virtual void PlaceWinningStreakStartTip(engine::SceneObject& /*holder*/) {}
  // Shows the ranking's tip in `holder` when the level calls for it; a negative delay means at once.
  virtual void ShowWinningStreakStartTip(engine::SceneObject& /*holder*/, float /*delayShow*/) {}
  virtual bool IsShowMedalsTip(int /*level*/) { return false; }
  // The ranking asks for the home screen; asking clears the request.
  virtual bool TakeMedalsReturnHomeRequest() { return false; }
};

}  // namespace play
