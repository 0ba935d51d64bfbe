#pragma once
// Turns a level number into a running Game: stages, difficulty, stashes, time and scene.
// A level that the tables cannot serve is refused with a logged error and leaves no game.
#include <memory>
#include <vector>

#include "engine/routine.h"
#include "puzzle/building/level_scene.h"
#include "puzzle/model/game.h"

namespace puzzle {

struct DifficultyLevel;

class LevelBuilder {
 public:
  LevelScene& Scene() { return scene_; }

  // Builds level and scene in n + 2 steps for n stages. `isNewLevel`: the player has never entered this level.
  engine::Routine CreateGame(bool isNewLevel, int levelID);
  // The same level at once and without a scene.
  std::shared_ptr<Game> CreateModel(bool isNewLevel, int levelID);

  // The results of the last build; the stages are the game's StageInfos().
  const std::shared_ptr<Game>& BuiltGame() const { return game_; }
  bool IsHard() const { return isHard_; }
  bool IsDifficult() const { return isDifficult_; }

 private:
  // What the level's table rows decide.
  struct Draft {
    int levelID = 0;
    bool isNewLevel = false;
    int hardLevel = 0;
    int difficultyCorrection = 0;
    int seconds = 0;
    std::vector<StageInfo> stages;
  };

  bool SelectStages(Draft& draft);
  bool GetGameTimeAndInitStash(Draft& draft) const;
  std::vector<const DifficultyLevel*> GetLevelDateDifficulty(const Draft& draft, bool isDynamic) const;
  void MakeGame(Draft draft);

  LevelScene scene_;
  std::shared_ptr<Game> game_;
  bool isHard_ = false;
  bool isDifficult_ = false;
};

}  // namespace puzzle
