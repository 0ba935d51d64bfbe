#pragma once
// What play reports to, and asks of, the live activities. By default none is running.
#include <functional>
#include <optional>

namespace play {

class ActivitiesPort {
 public:
  virtual ~ActivitiesPort() = default;

  virtual void AddBattlePassKey() {}
  virtual void AddStarLeaguePoints(int /*stars*/) {}
  virtual void SetVictoriesData(bool /*isWin*/) {}

  virtual void AddRoadToRichesProgress() {}
  virtual void ClearRoadToRichesProgress() {}
  virtual void RefreshRoadToRiches() {}

  // Records a win for the winning-streak ranking; the medals it earned, if any.
  virtual std::optional<int> AddMedals(bool /*isInGame*/, int /*level*/) { return std::nullopt; }
  virtual void OpenGetMedalsDialog(int /*medals*/, std::function<void()> onClose) { onClose(); }
};

}  // namespace play
