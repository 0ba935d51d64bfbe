#pragma once
// Stands in for the play controller and the views: it makes the calls that they make between the model's own.
// One may exist at a time. It steps the running engine whenever the model has to wait.
#include <memory>
#include <optional>

#include "foundation/events/event_subscriber.h"
#include "levelbot/move_policy.h"
#include "puzzle/model/game.h"

namespace levelbot {

class ModelController {
 public:
  explicit ModelController(std::shared_ptr<puzzle::Game> game);
  ~ModelController();

  puzzle::Game& Game() const { return *game_; }
  // Empty while the level runs.
  std::optional<bool> Won() const { return won_; }
  // The goods merged in the current stage.
  const puzzle::ProductList& Merged() const { return merged_; }

  // Fills and locks the shelves of the current stage and begins play.
  void LoadStage();
  // False when the shelves refuse the move. This and UseHint leave their delayed steps to Settle.
  bool Drop(const Move& move);
  bool UseHint();
  // Continues a lost level with more time, dealing the shelves again after a dead end.
  void Revive(float seconds);
  // Lets the delayed steps run and loads the next stage when one was cleared.
  void Settle();

 private:
  class Port;

  std::shared_ptr<puzzle::Game> game_;
  bool playing_ = true;
  bool stagePassed_ = false;
  std::optional<bool> won_;
  puzzle::ProductList merged_;
  foundation::EventSubscriber subscriber_;
};

// Steps the running engine until the routine has ended.
void RunToEnd(engine::Routine routine);

}  // namespace levelbot
