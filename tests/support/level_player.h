#pragma once
// The running game inside a level, played with pointer events alone.
#include <glm/vec2.hpp>

#include "levelbot/move_policy.h"
#include "play/flow/game_manager.h"
#include "support/running_game.h"

namespace testing_support {

class LevelGame : public RunningGame {
 public:
  // Boots a player who has passed the levels before this one and has seen the stage guide, and enters it.
  explicit LevelGame(int level, GameOptions options = {});

  static play::GameManager& Manager() { return play::GameManager::Instance(); }
  static puzzle::Game& Model() { return *Manager().Game(); }

  // Until the level that is being entered plays and its door is gone.
  void AwaitLevel();
  // After Next: a win that went home (the star chest completed) closes home's pop-ups and presses the level
  // button; then waits until the next level plays.
  void AwaitNextLevel();
  // After a win: takes the victory ad box's gold and the goods-unlock dialog's gift on the way, as a player
  // would, until the victory dialog shows.
  void AwaitVictoryDialog();

  // The screen point of a front place, by its first tile.
  static glm::vec2 PointOf(const puzzle::ShelfBase* shelf, int place);
  static glm::vec2 PointOf(const puzzle::Product* product) { return PointOf(product->Shelf(), product->Index()); }
  // What the greedy policy would do now.
  static std::optional<levelbot::Move> BestMove();
  // Drags the product over and waits until the shelves are at rest.
  void Play(const levelbot::Move& move);
  // Plays best moves until the condition holds; throws when the level ends or stalls first.
  void PlayUntil(const std::function<bool()>& condition);
  void PlayToEnd();

  void LoseOnTime();
  // As if no move were left.
  static void LoseOnFullBoard() { Model().End(false); }
};

}  // namespace testing_support
