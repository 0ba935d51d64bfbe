/*
 * Declares the tunable values of hard levels as one typed config, which HardDifficultyManager
 * reads through GetConfigOrEmpty each time it needs one.
 */
#pragma once
#include "data/config/const_config.h"

namespace puzzle {

// The constants of hard levels; the file describes each key.
struct HardDifficultyConst : data::ConstConfig<HardDifficultyConst, "HardDifficultyConst"> {
  // A Condition list holds the event counts needed for successive steps, the matching Count is
  // what one step takes off, and MaxTimes caps the steps, -1 meaning no cap.
  CONFIG_FIELDS((int, TableStage), (int, DefaultLevel), (int, MinLevel), (int, MaxLevel), (int, UpLevelCount),
                (data::IntList, PropUseLevelDownCondition), (int, PropUseLevelDownCount),
                (int, PropUseLevelDownMaxTimes), (data::IntList, GoldEnergyLevelDownCondition),
                (int, GoldEnergyLevelDownCount), (int, GoldEnergyLevelDownMaxTimes),
                (data::IntList, GoldReviveLevelDownCondition), (int, GoldReviveLevelDownCount),
                (int, GoldReviveLevelDownMaxTimes), (data::IntList, RestartLevelDownCondition),
                (int, RestartLevelDownCount), (int, RestartLevelDownMaxTimes), (data::IntMap, PurchaseLevelDownValues),
                (int, PurchaseLevelDownMaxTimes))
};

}  // namespace puzzle
