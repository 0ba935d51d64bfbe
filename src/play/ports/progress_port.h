#pragma once
// The features outside the level that move on with the player's progress. By default they do nothing.

namespace play {

class ProgressPort {
 public:
  virtual ~ProgressPort() = default;

  virtual void GetNotice() {}
  virtual void UploadStarRank() {}
  // One win's gold, once the pig bank is unlocked.
  virtual void AddPigBankGold() {}
  virtual void UpdateBackground() {}
};

}  // namespace play
