/*
 * Forwards the winning-streak calls of Activities and the failure tips of LevelEndWidgets to the
 * ranking manager and the streak's screens. It holds no state or rules of its own.
 */
#include "activities/activities.h"
#include "activities/level_end_widgets.h"
#include "activities/winning_streak/winner_streak_rank_manager.h"
#include "activities/winning_streak/winning_streak_screens.h"

namespace activities {
namespace {

WinnerStreakRankManager& Ranking() { return WinnerStreakRankManager::Instance(); }

}  // namespace

std::optional<int> Activities::AddMedals(bool isInGame, int level) {
  // Turns the manager's pair into an optional: {true, 3} gives 3, while a false first value gives
  // nullopt whatever the count is.
  const auto [added, medals] = Ranking().AddMedals(isInGame, level);
  return added ? std::optional(medals) : std::nullopt;
}

// When the dialog cannot be created, onClose runs at once, so a caller may continue its flow from
// there.
void Activities::OpenGetMedalsDialog(int medals, std::function<void()> onClose) {
  WinningStreakRankGetMedalsDialog::Create(medals, std::move(onClose));
}

void Activities::AddIntegralByGoldCoinRevive() { Ranking().AddIntegralByGoldCoinRevive(); }
void Activities::AddIntegralByUseProp() { Ranking().AddIntegralByUseProp(); }

void Activities::ResetWinCount(bool isInGame, int level, const std::string& triggerPlace) {
  Ranking().ResetWinCount(isInGame, level, triggerPlace);
}

void Activities::PlaceWinningStreakStartTip(engine::SceneObject& holder) { WinningStreakStartTip::Place(holder); }

void Activities::ShowWinningStreakStartTip(engine::SceneObject& holder, float delayShow) {
  WinningStreakStartTip::Show(holder, delayShow);
}

// The fixed true asks on behalf of a player who is inside a level.
bool Activities::IsShowMedalsTip(int level) { return Ranking().IsShowActivityTip(true, level); }
bool Activities::TakeMedalsReturnHomeRequest() { return Ranking().IsReturnMainScene(); }

void LevelEndWidgets::ShowMedalFailTips(Slot& one, Slot& two) { ShowWinningStreakFailTips(one, two); }

}  // namespace activities
