#pragma once
// What the end of a level tells the dynamic and the hard difficulty, in the order that the game takes.
#include <functional>

namespace puzzle {

// A first win of `level`: the old highest level is judged as a sample, then `MaxPassedLevel` rises to `level`,
// `raised` runs, and the win is recorded with the seconds left.
void RecordFirstWin(int level, float secondsLeft, bool isHard, const std::function<void()>& raised = {});
// `residual`: the share of the stage's goods still in play.
void RecordLoss(bool isHard, bool isTimeOut, float residual);
// A restart of the level; `manual` when the player asked for it.
void RecordRestart(bool isHard, bool manual);

}  // namespace puzzle
