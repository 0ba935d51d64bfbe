// The player of the gold-block kill: at level 40, row 5 of the shipped table at 7 of its 12 blocks and 10 blocks
// pending, opens the home screen, whose bar completes the row and grants its 100 gold and hint. The game kills
// itself inside that grant, as the bag takes the Nth of its props, saying "phase grant" first; "done" when the row's
// reward has shown without a kill. Arguments: DATA_DIR N (0: no kill; -1: no kill, and the save is not set up again
// but started as the last run left it).
#include <csignal>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "data/db.h"
#include "data/prop_id.h"
#include "data/records/gold_block.h"
#include "engine/log.h"
#include "foundation/events/dispatcher_mgr.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"
#include "support/time_zone.h"
#include "support/ui_layers.h"

namespace {

using data::DB;
using testing_support::ContentOn;

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const int killAt = std::stoi(argv[2]);
  engine::Log::SetConsoleEnabled(false);
  // The running game's clock then stands on the first day of the gold blocks' period 200.
  testing_support::ScopedTimeZone utc{"UTC"};
  try {
    auto grants = std::make_shared<int>(0);
    const bool again = killAt < 0;
    testing_support::RunningGame game(
        {.passedLevel = again ? 0 : 40,
         .preset =
             [again] {
               if (again) return;
               data::GoldBlock& record = DB::GoldBlock();
               record.SetLastTimeOpenIssues(200);
               record.SetIsAutoEjectedDialog(true);
               record.SetGoldBlockActivityLevel(5);
               record.SetGoldBlockCountInActivity(7);
               record.SetGoldBlockCount(10);
             },
         .prepare =
             [&] {
               foundation::DispatcherMgr::OnG(
                   "TrackUpdateItem", grants.get(), [grants, killAt](data::PropID, int, int, const std::string& place) {
                     if (place != "GoldenCollectReward" || ++*grants != killAt) return;
                     Say("phase grant");
                     std::raise(SIGKILL);
                   });
             },
         .dataDir = argv[1]});
    // The star league's join box comes first on this visit; the player closes it.
    game.Seconds(0.5);
    if (ContentOn(shell::LayerEnum::Popup) == "StarActivityActivationBox")
      testing_support::Click("StarActivityActivationBox/Root/Close");
    game.RunUntil([] { return ContentOn(shell::LayerEnum::Popup) == "RewardsDialog"; }, 15);
  } catch (const std::exception& error) {
    Say(std::string("failed ") + error.what());
    return 1;
  }
  Say("done");
  return 0;
}
