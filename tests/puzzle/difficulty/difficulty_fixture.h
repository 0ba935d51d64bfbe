/*
 * Shared base for the difficulty tests: it builds table rows as text, installs them, and records
 * which rows the dynamic manager announces. Ids made by Band carry both stage and level, so a test
 * can read a result such as 207 as stage 2, level 7.
 */
#pragma once
#include <vector>

#include "foundation/events/event_subscriber.h"
#include "foundation/text/format.h"
#include "puzzle/difficulty/difficulty_level.h"
#include "puzzle/difficulty/dynamic_difficulty_manager.h"
#include "support/config_fixture.h"
#include "support/player_data_fixture.h"

namespace puzzle {

// Installs difficulty rows and notes the id of each row announced (0 for none).
class DifficultyTest : public testing_support::PlayerDataTest {
 protected:
  static std::string Row(int id, int stage, int level, bool isDefault = false, int groupLimit = 20) {
    return foundation::Format("{0},{1},{2},{3},{4},10,1,1,1,0,1,1,1,1,1,1\n", id, stage, level, int{isDefault},
                              groupLimit);
  }
  // Levels 1 to 10 of a stage, with the ids stage x 100 + level.
  static std::string Band(int stage, int defaultLevel = 0) {
    // Levels start at 1, so the default argument 0 marks no row as the band's default.
    std::string rows;
    for (int level = 1; level <= 10; ++level) rows += Row(stage * 100 + level, stage, level, level == defaultLevel);
    return rows;
  }
  static int IdOf(const DifficultyLevel* row) { return row ? row->Id : 0; }

  void InstallRows(const std::string& rows) {
    using Event = DynamicDifficultyManager::ChangeLevelEvent;
    testing_support::InstallConfig<DifficultyLevelConfig>(rows);
    // Tests install rows repeatedly, so the old subscription is dropped first; otherwise one
    // change would be noted twice.
    events.Dispose();
    events.Subscribe<Event>([this](const Event& e) { announced.push_back(IdOf(e.DifficultyLevel())); });
  }

  std::vector<int> announced;
  // Declared after announced and therefore destroyed before it, while the vector that the callback
  // writes to still exists.
  foundation::EventSubscriber events;
};

}  // namespace puzzle
