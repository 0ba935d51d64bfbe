#pragma once
// The rolling statistic of the player's fails on sample levels, kept in DB::User().

namespace puzzle {

struct DifficultyConst;

// Adds a sample level's fails and booster weight, dropping the oldest of a full window. True when the window is full.
bool RecordSampleLevel(const DifficultyConst& constants, int failCount, float boosterWeight);

// The sum over the window of position weight x fails x booster weight.
float CalculateUpOrDownStageThreshold(const DifficultyConst& constants);

}  // namespace puzzle
