#pragma once
// The features outside the level that move on with the player's progress. By default they do nothing.
#include <optional>
#include <string>

namespace engine {
class SceneObject;
}

namespace play {

class ProgressPort {
 public:
  virtual ~ProgressPort() = default;

  virtual void GetNotice() {}
  virtual void UploadStarRank() {}
  // One win's gold, once the pig bank is unlocked.
  virtual void AddPigBankGold() {}
  virtual bool IsPigBankFull() { return false; }
  // The stars that the star chest in force needs.
  virtual std::optional<int> StarChestCompletedNum() { return std::nullopt; }
  virtual void UpdateBackground() {}
  // Fills the level screen's holder, a node over the whole screen, with the player-level bar.
  virtual void ShowUserLevelBar(engine::SceneObject& /*holder*/) {}
  // The pig bank's dialog as the festival themes dress it.
  virtual std::string PigBankDialogPath() { return "Prefabs/UI/PigBank/PigBankDialog"; }
};

}  // namespace play
