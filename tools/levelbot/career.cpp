/*
 * Plays a simulated player through a range of levels and feeds every win or loss back into the
 * difficulty, which shapes the next build. PlayCareers opens a session per seed, PlayCareer
 * repeats a level until it is won or the tries run out, and PlayTry builds and plays one try. The
 * user record, the difficulty manager and the random generator are shared state, so the order of
 * the calls matters.
 */
#include "levelbot/career.h"

#include "data/db.h"
#include "data/records/user.h"
#include "foundation/text/format.h"
#include "levelbot/error_recorder.h"
#include "levelbot/model_controller.h"
#include "levelbot/model_session.h"
#include "levelbot/play_driver.h"
#include "levelbot/skilled_policy.h"
#include "puzzle/building/level_builder.h"
#include "puzzle/building/level_selector.h"
#include "puzzle/difficulty/dynamic_difficulty_manager.h"
#include "puzzle/difficulty/level_outcome.h"
#include "puzzle/model_random.h"

namespace levelbot {
namespace {

// When `built` is false the other fields keep their defaults and say nothing about play.
struct Try {
  bool built = false;
  PlayResult result;
  bool isHard = false;
  bool isTimeOut = false;
  float residual = 0;
};

// Builds the level as the game would for this player now, and plays it. The log of the try is the caller's.
Try PlayTry(int level, MovePolicy& policy, const CareerOptions& options, LevelCareer& record) {
  data::User& user = data::DB::User();
  puzzle::DynamicDifficultyManager::Instance().CheckLoginTimestamp();
  // Read before UpdateMaxChallengedLevel below, so that the first try still counts as a new level.
  const bool isNewLevel = user.MaxChallengedLevel() < level;
  puzzle::LevelBuilder builder;
  const std::shared_ptr<puzzle::Game> game = builder.CreateModel(isNewLevel, level);
  user.UpdateMaxChallengedLevel(level);
  Try attempt;
  if (!(attempt.built = game != nullptr)) return attempt;
  // The caller raises `tries` after this returns, so 0 marks the first try; later builds leave the
  // recorded stages and flags alone.
  if (record.tries == 0) {
    record.isDifficult = builder.IsDifficult();
    record.isHard = builder.IsHard();
    record.isGenerated = puzzle::LevelSelector::FindFixedLevel(level) == nullptr;
    for (const puzzle::StageInfo& stage : game->StageInfos()) record.stages.push_back(stage.LevelData->Id);
  }
  ModelController controller(game);
  controller.LoadStage();
  attempt.result = PlayToEnd(controller, policy, {.moveSeconds = options.moveSeconds});
  attempt.isHard = builder.IsHard();
  attempt.isTimeOut = game->Timer() <= 0;
  attempt.residual = game->GetGameRemainingProgress();
  return attempt;
}

}  // namespace

Career PlayCareer(const CareerOptions& options, uint32_t seed) {
  ErrorRecorder log;
  Career career;
  SkilledPolicy policy(seed, options.slip);
  data::User& user = data::DB::User();
  for (int level = options.firstLevel; level <= options.lastLevel; ++level) {
    // A career that starts beyond level 1 needs the earlier levels marked as passed: starting at
    // level 5 raises a lower mark to 4.
    if (user.MaxPassedLevel() < level - 1) user.SetMaxPassedLevel(level - 1);
    LevelCareer& record = career.levels.emplace_back();
    record.level = level;
    while (!record.won && record.tries < options.maxTries) {
      // Gives a try its own repeatable random sequence. Levels lie 1009 apart, so with seed 0 the
      // fourth try of level 2 gets 2018 + 3 = 2021, and level 3 starts at 3027.
      puzzle::ModelRandom::Instance().Seed(seed * 0x9E3779B9u + static_cast<uint32_t>(level * 1009 + record.tries));
      const Try attempt = PlayTry(level, policy, options, record);
      ++record.tries;
      if (attempt.built && attempt.result.won) {
        record.won = true;
        record.secondsLeft = attempt.result.secondsLeft;
        if (level > user.MaxPassedLevel()) puzzle::RecordFirstWin(level, record.secondsLeft, attempt.isHard);
      } else if (attempt.built) {
        // A lost try is told as a loss and then as a restart, also when it was the last one
        // allowed.
        puzzle::RecordLoss(attempt.isHard, attempt.isTimeOut, attempt.residual);
        puzzle::RecordRestart(attempt.isHard, true);
      }
      // Taken after the result is recorded, so errors from the difficulty land on this try too.
      // `tries` is already raised, so the first is named try 1.
      for (const std::string& error : log.Take())
        career.errors.push_back(foundation::Format("level {0} try {1}: {2}", level, record.tries, error));
      // A level that cannot be built ends the career instead of using up the remaining tries.
      if (!attempt.built) break;
    }
    if (!record.won) break;
  }
  return career;
}

std::vector<Career> PlayCareers(const CareerOptions& options, int seeds, std::vector<std::string>& errors,
                                const std::function<void()>& prepare) {
  std::vector<Career> careers;
  for (int seed = 0; seed < seeds; ++seed) {
    // Made inside the loop so that one career's progress does not reach the next; `prepare` needs
    // the data it has loaded.
    const ModelSession session;
    if (prepare) prepare();
    careers.push_back(PlayCareer(options, seed));
    for (const std::string& error : session.LoadErrors())
      errors.push_back(foundation::Format("seed {0}: {1}", seed, error));
    for (const std::string& error : careers.back().errors)
      errors.push_back(foundation::Format("seed {0}: {1}", seed, error));
  }
  return careers;
}

}  // namespace levelbot
