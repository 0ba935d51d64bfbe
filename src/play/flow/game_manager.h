#pragma once
// The play scene's controller: it owns the running level and its view tree, and runs the level from
// the closing door to the dialogs at its end. Its parts are in game_manager_*.cpp.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "data/prop_id.h"
#include "foundation/events/event_subscriber.h"
#include "foundation/singletons/node_singleton.h"

namespace engine {
struct RaycastHit;
}
namespace puzzle {
class Collector;
class Game;
class Product;
}  // namespace puzzle

namespace play {

class GameView;
struct Revive;

enum class LoseReason { TimeOut, NotSpace };

class GameManager : public foundation::NodeSingleton<GameManager>, public foundation::IEventSender {
 public:
  GameManager();
  ~GameManager() override;

  // Null before the first level; the last level's model stays until the next one is built.
  puzzle::Game* Game() const { return game_.get(); }
  // Null while no level is shown.
  play::GameView* GameView() const { return gameView_.get(); }
  engine::SceneObject* RoomRoot() const;
  // Of the running level; zero or null without one.
  int StageInfosCount() const;
  int CurrentStage() const;
  int CurrentLevel() const;
  puzzle::Collector* Collector() const;
  float Timer() const;
  int StarCount() const;
  int CurrentModelNumber() const { return currentModelNumber_; }
  bool IsDifficult() const;
  bool IsHard() const;
  bool Playing() const { return playing_; }
  bool Pausing() const { return pausing_; }
  bool IsInFreeze() const { return isInFreeze_; }

  // Entering a level.
  void InitData();
  // The home screen's entry; its callback is not passed on.
  void RestoreOrNewLevel(std::function<void()> enterCallback = {});
  // Enters the player's current level if they have energy.
  void NewLevel(std::function<void()> enterCallback);
  // The same without the energy check. Ignored while a level is being entered.
  void CreateLevel();

  // Running it.
  void ChangePauseState(bool pause) { pausing_ = pause; }
  puzzle::Product* OnShelfTouchDown(const engine::RaycastHit& hit);
  bool OnShelfTouchUp(const engine::RaycastHit& hit, puzzle::Product* product);
  void OnShelfClicked(const engine::RaycastHit& hit);
  void AddTime(float second, bool playAnimation);
  void GameContinue();
  void StopGame() { playing_ = false; }

  // Ending it.
  void NextGame();
  void ReplayGame(bool manual);
  void ExitGame(bool manual);
  void ReturnToHome();
  void EndingGame();
  void GMPassLevel() { WinGame(); }
  static bool CanPopRateUs();
  static bool IsInPayingEasyLevel();

  // Reviving; `isTimeOut` false means the board was full and is dealt again.
  void ReviveByGold(const Revive& revive, bool isTimeOut);
  void ReviveByAd(const Revive& revive, bool isTimeOut);

  // Props.
  void UpdatePropUsable(data::PropID id, bool usable);
  void UpdatePropsCouldBeUse();
  void ChangeFreezeStage(bool bol);
  void ResetPropCD();
  void ResetPropUseCounter();

  void OnFrame() override;
  void OnDestroyed() override;

 private:
  void Init() override;
  void WinGame();

  std::shared_ptr<puzzle::Game> game_;
  std::shared_ptr<play::GameView> gameView_;
  bool playing_ = false;
  bool pausing_ = false;
  int currentModelNumber_ = 0;

  bool isInFreeze_ = false;
  int timeLeftByFreezeProp_ = 0;  // the alert that ends the freeze
  std::map<data::PropID, float> propsAvailableTimestamps_;
  std::map<data::PropID, bool> propsUsable_;

  foundation::EventSubscriber subscriber_;
};

}  // namespace play
