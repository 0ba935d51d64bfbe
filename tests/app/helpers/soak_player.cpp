// One start of the game for the crash soak: boots against a game service, plays the player's next level with the
// pointer and sends what it changed, saying where it is on standard output:
//   phase start                 booting
//   phase signin, phase update  the sign-in request has gone out; the download of a patch begins
//   start N R                   booted: the save says N levels are passed; the constants give R seconds a revive
//   phase play, phase upload    in the level; sending what it changed
//   committed N                 the win of level N is saved
//   done | lost                 the run is over
//   failed TEXT                 it could not go on
// Arguments: DATA_DIR SERVICE_URL RUN (the seed, and hours past the first run's clock) KIND ("signin" forgets the
// token first, so that the boot signs in anew)
#include <cstdio>
#include <exception>
#include <string>

#include "data/config/cf_const.h"
#include "data/db.h"
#include "data/records/account.h"
#include "data/records/user.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/assets/bundle_updater.h"
#include "shell/ui/layer_manager.h"
#include "support/game_service.h"
#include "support/level_player.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"
#include "support/web_wait.h"

namespace {

using namespace testing_support;
using data::DB;

constexpr int64_t kStartMillis = 1'773'230'400'000;  // Wednesday 2026-03-11 12:00 UTC

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

play::GameManager& Manager() { return play::GameManager::Instance(); }

void PlayOneLevel(RunningGame& game) {
  if (DB::User().MaxPassedLevel() > 0 && !Click("LevelButton")) throw std::runtime_error("no level button");
  game.RunUntil(
      [] { return Manager().Playing() && !shell::LayerManager::Instance().IsLayerVisible(shell::LayerEnum::Load); });
  const int level = Manager().CurrentLevel();
  Say("phase play");
  for (int turn = 0; !LevelGame::Model().IsEnd(); ++turn) {
    if (turn > 1000) throw std::runtime_error("level " + std::to_string(level) + " stalled");
    // The first level with stages shows a guide over it.
    if (Click("StageInGuideDialog/Root/Ok")) {
      game.Seconds(1);
      continue;
    }
    const auto move = Manager().Playing() ? LevelGame::BestMove() : std::nullopt;
    if (!move) {
      game.Frames(2, 0.1);
      continue;
    }
    Drag(LevelGame::PointOf(move->product), LevelGame::PointOf(move->target, move->place), 2);
    game.Frames(8, 0.1);
  }
  game.Seconds(0.5);
  if (DB::User().MaxPassedLevel() < level) return Say("lost");
  Say("committed " + std::to_string(level));
  Say("phase upload");
  game.Seconds(0.5);
  SettleWeb();
  Say("done");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) return 2;
  const std::string url = argv[2], kind = argv[4];
  const int run = std::stoi(argv[3]);
  engine::Log::SetConsoleEnabled(false);  // the run's log file has it all
  try {
    Say("phase start");
    engine::Log::AddListener([](engine::LogType, const std::string& message, const std::string&) {
      if (message.starts_with("Authentication HTTP Request")) Say("phase signin");
    });
    const GameOptions options{
        // A new sign-in is made when the player has no token.
        .preset =
            [&] {
              if (kind == "signin") DB::Account().SetToken("");
            },
        .prepare =
            [&] {
              // An hour later each run, so that energy spent on lost levels comes back.
              engine::Engine::Current().SetDeviceClock(
                  std::make_shared<engine::ManualDeviceClock>(kStartMillis + int64_t{run} * 3'600'000));
              shell::AssetBundleManager::Instance().Updater().OnUpdateNeeded.AddListener(
                  [](uint32_t) { Say("phase update"); });
              auto& settings = engine::Service<engine::Settings>();
              settings.Set("ServiceUrl", url);
              settings.Set("ClientSecret", GameService::kClientSecret);
              settings.Set("CommonServiceToken", GameService::kServiceToken);
            },
        .seed = static_cast<uint32_t>(run + 1),
        .dataDir = argv[1]};
    RunningGame game(options);
    Say("start " + std::to_string(DB::User().MaxPassedLevel()) + " " +
        std::to_string(data::cf_const::Instance().nReviveTime));
    PlayOneLevel(game);
  } catch (const std::exception& error) {
    Say(std::string("failed ") + error.what());
    return 1;
  }
  return 0;
}
