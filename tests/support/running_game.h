#pragma once
// The whole game on a headless engine, booted through the real loading chain. Offline unless `prepare` says otherwise.
//
//   RunningGame game({.passedLevel = 4});   // on the home screen; with 0 the first level is being entered
//   ASSERT_TRUE(Click("LevelButton"));
//   game.RunUntil([] { return GameManager::Instance().Playing(); });
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "support/headless_engine.h"

namespace testing_support {

struct GameOptions {
  int passedLevel = 0;
  // Runs once, before the first boot, with the player's records open: DB::Bag().SetProp(...).
  std::function<void()> preset = nullptr;
  // Runs before every boot, after the game is installed: provide ports, apply settings, subscribe.
  std::function<void()> prepare = nullptr;
  uint32_t seed = 1;
  bool showLogo = false;
  // Off: stops before the first frame; step the engine yourself or call FinishLoading.
  bool load = true;
  // Empty: a fresh temporary folder.
  std::filesystem::path dataDir = {};
  // Null: headless.
  BackendMaker backend = nullptr;
};

class RunningGame : public HeadlessEngine {
 public:
  explicit RunningGame(GameOptions options = {});

  // The device's clock, fixed at a weekday noon (UTC) until moved. It survives restarts.
  const std::shared_ptr<engine::ManualDeviceClock> clock;

  // Ends the program and starts it again over the same data folder.
  void Restart();
  // Runs frames until the loading chain has ended. Replies are awaited in no game time, so nothing times out.
  void FinishLoading();
  // Runs frames of 1/60 s until the condition holds; throws when it does not within the time.
  void RunUntil(const std::function<bool()>& condition, double maxSeconds = 30);
  // Until the level that is being entered plays, going through its booster dialog as a player would: play with
  // what is preselected.
  void AwaitPlay();

 private:
  void Boot(bool firstTime);

  GameOptions options_;
};

}  // namespace testing_support
