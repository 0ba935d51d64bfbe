/*
 * Runs the ways out of a level as chains of steps: ad, energy charge, then the dialog's own
 * ending. `begun_` admits a single exit, and the wrappers around the steps drop those that come
 * after the dialog's destruction or a second time.
 */
#include "screens/levelend/level_exit.h"

#include <memory>
#include <utility>

#include "economy/energy/energy_manager.h"
#include "engine/services.h"
#include "play/flow/game_manager.h"
#include "play/ports/energy_port.h"
#include "play/ports/level_analytics_port.h"
#include "shell/ports/home_screen_port.h"

namespace screens {

using economy::EnergyManager;
using engine::Service;

// The flag is set before Close, so a button pressed during the closing finds the exit already
// taken.
void LevelExit::CloseWhenLevelEnds(shell::LayerContent* content) {
  subscriber_.Subscribe<puzzle::Game::GameEndResultEvent>(content, [this, content] {
    begun_ = true;
    content->Close();
  });
}

bool LevelExit::Begin() { return !std::exchange(begun_, true); }

LevelExit::Step LevelExit::WhileAlive(Step step) const {
  // The handle, not `this`, is tested when the step finally runs, perhaps long after the dialog is
  // gone.
  return [dialog = engine::Handle(&dialog_), step = std::move(step)] {
    if (dialog) step();
  };
}

play::AdsPort::Callback LevelExit::OnAnyAdResult(Step step) const {
  // Copies of a std::function would each own their step, so they share one through the pointer. It
  // is emptied before it runs; a second answer then finds null.
  return [pending = std::make_shared<Step>(WhileAlive(std::move(step)))](const std::string&) {
    if (const Step once = std::exchange(*pending, nullptr)) once();
  };
}

void LevelExit::AfterInterstitial(Step step) const {
  Service<play::AdsPort>().ShowLvInterstitial(OnAnyAdResult(std::move(step)));
}

void LevelExit::Restart(const std::string& place, Step replay) {
  if (begun_) return;
  const Step chargeAndReplay = [place, replay = std::move(replay)] {
    EnergyManager::Instance().ConsumeEnergy(place);
    replay();
  };
  if (EnergyManager::Instance().HasEnergy()) {
    Begin();
    return AfterInterstitial(chargeAndReplay);
  }
  // The exit is claimed only once energy arrives. Leaving the box without any keeps the dialog
  // usable, and Begin fails if the level ended meanwhile.
  const Step onEnergy = WhileAlive([this, chargeAndReplay] {
    if (Begin()) chargeAndReplay();
  });
  Service<play::EnergyPort>().OpenGetEnergyBox(
      onEnergy, [] { Service<shell::HomeScreenPort>().OpenStoreDialog("NoGold", "Pause", true); });
}

void LevelExit::QuitPausedLevel(std::function<void(Step)> close) {
  if (!Begin()) return;
  AfterInterstitial([close = std::move(close)] {
    EnergyManager::Instance().ConsumeEnergy("Pause");
    close([] {
      Service<play::LevelAnalyticsPort>().Level_Quit();
      Service<play::LevelAnalyticsPort>().Level_GamePauseClose("Home");
      play::GameManager::Instance().ExitGame(true);
    });
  });
}

}  // namespace screens
