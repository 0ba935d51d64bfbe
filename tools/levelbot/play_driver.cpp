/*
 * Plays levels in a loop that settles the model, checks it, lets time pass and asks the policy for
 * a move. PlayLevel prepares the player, the seed and the game, then leaves the loop to PlayToEnd.
 * Faults found in the loop are logged as errors, so that they are gathered by the same recorder as
 * the model's own.
 */
#include "levelbot/play_driver.h"

#include "data/config/config_manager.h"
#include "data/db.h"
#include "data/records/user.h"
#include "foundation/text/format.h"
#include "levelbot/error_recorder.h"
#include "levelbot/invariants.h"
#include "puzzle/building/level_builder.h"
#include "puzzle/difficulty/difficulty_level.h"
#include "puzzle/model_random.h"

namespace levelbot {

PlayResult PlayToEnd(ModelController& controller, MovePolicy& policy, const PlayOptions& options) {
  ErrorRecorder log;
  PlayResult result;
  puzzle::Game& game = controller.Game();
  const auto report = [&](const std::string& fault) {
    engine::Log::Error(foundation::Format("after move {0}: {1}", result.moves, fault));
  };
  // Starts true so that the freshly loaded stage is checked too; after a look without a move the
  // check is skipped.
  for (bool changed = true;;) {
    controller.Settle();
    if (const auto fault =
            options.checkInvariants && changed ? FindBrokenInvariant(game, controller.Merged()) : std::nullopt) {
      report(*fault);
      break;
    }
    if (!game.IsEnd()) game.Update(options.moveSeconds);
    if (game.IsEnd() || game.Timer() <= 0) break;

    const std::optional<Move> move = policy.ChooseMove(game.Level());
    // Having no move is no fault: the round still costs moveSeconds, so the timer bounds the wait.
    if (move && !controller.Drop(*move)) {
      report("the move was refused");
      break;
    }
    changed = move.has_value();
    result.moves += changed;
  }
  // No outcome is set when a fault or the timer stopped the loop, and that counts as not won.
  result.won = controller.Won().value_or(false);
  result.secondsLeft = game.Timer();
  result.errors = log.Take();
  return result;
}

void PreparePlayer(int level) {
  data::User& user = data::DB::User();
  if (user.MaxPassedLevel() != level - 1) user.SetMaxPassedLevel(level - 1);
  for (const auto& row : data::ConfigManager::GetConfigOrEmpty<puzzle::DifficultyLevelConfig>().Rows()) {
    // The first default row of the player's stage decides; if there is none, the difficulty stays
    // as it was.
    if (row.DifficultyStage != user.DifficultyStage() || row.IsUpDownDefaultLevel != 1) continue;
    if (user.DifficultyLevel() != row.LevelIndex) user.SetDifficultyLevel(row.LevelIndex);
    return;
  }
}

PlayResult PlayLevel(int level, uint32_t seed, MovePolicy& policy, const PlayOptions& options) {
  ErrorRecorder log;
  PreparePlayer(level);
  // The product wraps at 32 bits, and as the factor is odd, different seeds stay different for the
  // same level. Seed 0 at level 7 gives 7.
  puzzle::ModelRandom::Instance().Seed(seed * 0x9E3779B9u + static_cast<uint32_t>(level));
  PlayResult result;
  // Without a game the result stays a loss with no moves, along with whatever was logged.
  if (const std::shared_ptr<puzzle::Game> game = puzzle::LevelBuilder().CreateModel(true, level)) {
    ModelController controller(game);
    controller.LoadStage();
    result = PlayToEnd(controller, policy, options);
  }
  result.errors = log.Take();
  return result;
}

}  // namespace levelbot
