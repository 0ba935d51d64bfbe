#pragma once
// Deals a full board again after a revive.
#include "engine/routine.h"
#include "foundation/events/event.h"
#include "foundation/singletons/singleton.h"

namespace puzzle {
class Level;
struct LevelDataConst;
struct LevelViewConst;
}  // namespace puzzle

namespace play {

class ReviveController : public foundation::Singleton<ReviveController>, public foundation::IEventSender {
 public:
  struct GameReviveEvent : foundation::EventBase<bool> {
    // True when the reset starts, false when it has ended.
    bool IsShow() const { return Field1(); }
  };

  void InitData();
  engine::Routine Revive(puzzle::Level* level, int reamingCount);
  const puzzle::LevelDataConst* LevelDataConst() const { return levelDataConst_; }

 private:
  static void PutAllProductToStash(puzzle::Level& level);
  static void RefillShelfAndPushProducts(puzzle::Level& level);
  void SetShelfAllProductShow(puzzle::Level& level);

  const puzzle::LevelDataConst* levelDataConst_ = nullptr;
  const puzzle::LevelViewConst* levelViewConst_ = nullptr;
};

}  // namespace play
