// One start of the game for the crash soak: boots against a game service, plays the player's next level with the
// pointer and sends what it changed, saying where it is on standard output:
//   phase start                 booting
//   phase signin, phase update  the sign-in request has gone out; the download of a patch begins
//   start N R                   booted: the save says N levels are passed; the constants give R seconds a revive
//   phase buy                   a purchase through the billing stand-in has started; its answer comes in half a second
//   phase deliver, phase granted  the moment it kills itself at: inside the delivery of that purchase; after its grant
//                               is saved and before its order is consumed
//   phase play, phase upload    in the level; sending what it changed
//   committed N                 the win of level N is saved
//   done | lost                 the run is over
//   failed TEXT                 it could not go on
// Arguments: DATA_DIR SERVICE_URL RUN (the seed, and hours past the first run's clock) KIND ("signin" forgets the
// token first, so that the boot signs in anew; "buy", "deliver" and "granted" buy a pack before the level)
#include <csignal>
#include <cstdio>
#include <exception>
#include <string>

#include "data/config/cf_const.h"
#include "data/db.h"
#include "data/records/account.h"
#include "data/records/user.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "foundation/events/dispatcher_mgr.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/assets/bundle_updater.h"
#include "shell/ui/layer_manager.h"
#include "support/game_service.h"
#include "support/level_player.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"
#include "support/ui_layers.h"
#include "support/web_wait.h"
#include "store/catalogue/store_info.h"
#include "store/catalogue/store_ref.h"
#include "store/purchase/iap_manager.h"
#include "store/purchase/stores_mgr.h"

namespace {

using namespace testing_support;
using data::DB;

constexpr int64_t kStartMillis = 1'773'230'400'000;  // Wednesday 2026-03-11 12:00 UTC

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

play::GameManager& Manager() { return play::GameManager::Instance(); }

// A delivered pack's rewards dialog waits for its Receive: one bought now, or one a killed run left to this start.
bool ReceiveRewards(RunningGame& game) {
  if (!FindNode("RewardsDialog/Receive")) return false;
  game.Seconds(0.6);
  Click("RewardsDialog/Receive");
  game.Seconds(0.5);
  return true;
}

// A purchase moves the player's offers on, so the home screen or a level's start may open a gift offer: closed, as a
// player who does not want it would. True when something was closed.
bool CloseGiftOffers(RunningGame& game) {
  bool closed = false;
  for (int tries = 0; tries < 5; ++tries, closed = true) {
    if (ReceiveRewards(game)) continue;
    const std::string open = ContentOn(shell::LayerEnum::Popup);
    if (!open.starts_with("Gift") || !Click(open + "/Root/Close")) break;
    game.Seconds(0.6);
  }
  return closed;
}

void Die(const std::string& phase) {
  Say("phase " + phase);
  std::raise(SIGKILL);
}

// Consumable packs: a hint pack (two items), a bag of gold, three hours of energy.
constexpr int kPacks[] = {6, 2, 13};

// Buys a pack and waits for its answer; "deliver" and "granted" die at their moment of it.
void BuyAPack(RunningGame& game, const std::string& kind, int run) {
  game.RunUntil([] { return store::IAPManager::Instance().IsInitialized(); }, 10);
  int pack = kPacks[run % std::size(kPacks)];
  if (kind == "deliver") {
    // Inside the delivery's transaction: at the first or the second item of the hint pack.
    pack = kPacks[0];
    auto items = std::make_shared<int>(run % 2);
    foundation::DispatcherMgr::OnG("TrackUpdateItem", &game, [items](data::PropID, int, int, const std::string& place) {
      if (place == "Stores" && (*items)-- == 0) Die("deliver");
    });
  } else if (kind == "granted" && run % 2 == 0) {
    // The delivery is saved; its revenue report is not out yet.
    engine::Log::AddListener([](engine::LogType, const std::string& message, const std::string&) {
      if (message.starts_with("IAPManager CURRENCY:")) Die("granted");
    });
  } else if (kind == "granted") {
    // Saved and reported; the order is not consumed yet.
    foundation::DispatcherMgr::OnG("BuySuccessCallBack", &game, [](const store::StoreInfo&) { Die("granted"); });
  }
  bool answered = false;
  foundation::DispatcherMgr::OnG("BuySuccess", &answered, [&](bool, const store::StoreInfo&) { answered = true; });
  const store::StoreInfo* entry = store::StoresMgr::Catalogue()[pack];
  if (!entry || !store::IAPManager::Instance().Buy(*entry)) throw std::runtime_error("the purchase does not start");
  Say("phase buy");
  game.RunUntil([&] { return answered; }, 10);
  foundation::DispatcherMgr::OffAll(&answered);
  game.RunUntil([] { return FindNode("RewardsDialog/Receive") != nullptr; }, 2);
  ReceiveRewards(game);
}

void PlayOneLevel(RunningGame& game) {
  if (DB::User().MaxPassedLevel() > 0) {
    // What the start delivers of an order a killed run left shows its rewards first.
    game.Seconds(1);
    CloseGiftOffers(game);
    if (!Click("LevelButton"))
      throw std::runtime_error("no level button (over it: \"" + ContentOn(shell::LayerEnum::Popup) + "\")");
  }
  game.RunUntil(
      [] { return Manager().Playing() && !shell::LayerManager::Instance().IsLayerVisible(shell::LayerEnum::Load); });
  const int level = Manager().CurrentLevel();
  Say("phase play");
  for (int turn = 0; !LevelGame::Model().IsEnd(); ++turn) {
    if (turn > 1000)
      throw std::runtime_error("level " + std::to_string(level) + " stalled (over it: \"" +
                               ContentOn(shell::LayerEnum::Popup) + "\", " +
                               (Manager().Playing() ? "playing" : "not playing") + ")");
    // The first level with stages shows a guide over it.
    if (Click("StageInGuideDialog/Root/Ok")) {
      game.Seconds(1);
      continue;
    }
    if (CloseGiftOffers(game)) continue;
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
    if (kind == "buy" || kind == "deliver" || kind == "granted") BuyAPack(game, kind, run);
    PlayOneLevel(game);
  } catch (const std::exception& error) {
    Say(std::string("failed ") + error.what());
    return 1;
  }
  return 0;
}
