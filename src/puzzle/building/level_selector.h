#pragma once
// Maps a level number to its table rows: a hand-made level, or a step of a loop and a seeded pick of its stages.
#include <unordered_map>
#include <vector>

#include "foundation/singletons/singleton.h"
#include "puzzle/tables/level_tables.h"

namespace puzzle {

class LevelSelector : public foundation::Singleton<LevelSelector> {
 public:
  struct LevelLoop {
    int LevelThreshold = 0;                     // its first level number
    std::vector<const LevelLoopStage*> Stages;  // by LoopOrder
  };

  // Indexes the loop tables; runs after every configuration load.
  void RefreshLevelLoops();

  // Null for a generated level.
  static const LevelFixed* FindFixedLevel(int levelID);
  // Null when the loop table is empty.
  const LevelLoopStage* PickLoopStage(int levelID) const;
  // The stages of a generated level, always the same for its number; null when a table is empty.
  const LevelStage* GetLoopLevel(int levelID, const LevelLoopStage*& levelLoopStage) const;

  bool CheckLevelIsDifficult(int levelId) const;
  bool CheckLevelIsHard(int levelId) const;
  static bool IsHard(const LevelFixed& level) { return level.HardLevelValue != 0; }
  // A step may leave it to a coin flip that the level number fixes.
  static bool IsHard(const LevelLoopStage& step, int levelId);

 private:
  std::unordered_map<int, std::vector<const LevelStage*>> levelLoopInStages_;  // by type label
  std::vector<LevelLoop> loops_;                                               // by threshold
};

}  // namespace puzzle
