/*
 * Lets a test play the end of a level against one object that implements the surrounding ports
 * together, so the order of calls across ports can be read from a single list. Play builds that
 * object, starts the game and registers the object under each port. A test then sets its fields to
 * script the answers, taps through the dialogs and compares TakeJournal with the lines it expects.
 * The callbacks for ads, the energy box and the turntable are kept until the test calls them, so
 * the test decides when each one ends.
 */
#pragma once
// The running game inside a level, with scripted neighbours that write what they are asked into one journal.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/config/ads_const.h"
#include "data/config/cf_const.h"
#include "data/db.h"
#include "data/records/bag.h"
#include "data/records/user.h"
#include "foundation/events/dispatcher_mgr.h"
#include "play/flow/game_manager.h"
#include "play/ports/activities_port.h"
#include "play/ports/ads_port.h"
#include "play/ports/energy_port.h"
#include "play/ports/gift_port.h"
#include "play/ports/level_analytics_port.h"
#include "play/ports/progress_port.h"
#include "play/ports/victory_ad_box_port.h"
#include "play/ports/win_dialogs_port.h"
#include "puzzle/model/game.h"
#include "screens/ports/level_end_widgets_port.h"
#include "shell/audio/audio_mgr.h"
#include "shell/ports/home_screen_port.h"
#include "shell/ports/store_port.h"
#include "support/config_fixture.h"
#include "support/level_player.h"
#include "support/pointer_driver.h"
#include "support/ui_layers.h"

namespace screens {

using Lines = std::vector<std::string>;
using data::DB;
using data::PropID;
using shell::LayerEnum;
using namespace testing_support;

// Questions are answered from plain fields that a test may change at any time; requests leave a
// line in the journal or a value in a field such as banner.
struct Neighbours : play::AdsPort,
                    play::ActivitiesPort,
                    play::EnergyPort,
                    play::GiftPort,
                    play::LevelAnalyticsPort,
                    play::ProgressPort,
                    shell::StorePort,
                    shell::HomeScreenPort,
                    play::WinDialogsPort,
                    play::VictoryAdBoxPort,
                    LevelEndWidgetsPort {
  Lines journal;
  void Note(std::string line) { journal.push_back(std::move(line)); }

  // An ad stays open until the test answers it.
  Callback ad;
  // A new ad replaces a callback still waiting, so only the latest one can be answered. The reward
  // place is not recorded.
  void ShowRewardedVideo(Callback callback, play::REWARD_PLACE) override { Note("video"), ad = callback; }
  void ShowLvInterstitial(Callback callback) override { Note("interstitial"), ad = callback; }
  void ShowPauseInterstitial(Callback callback) override { Note("pause interstitial"), ad = callback; }

  int goldBlocks = 0, victoriesDue = 0;
  bool road = false, medalsTip = false, medalsWantHome = false, passBanner = false, passLevelUp = false;
  bool victoriesRunning = false, turntableDue = false;
  // Handed out as they are, so "none" stays distinct from a level or count of 0.
  std::optional<int> passUnlockLevel, chestStars;
  std::function<void(bool)> turntableClosed;
  void SetVictoriesData(bool isWin) override { Note(isWin ? "run won" : "run lost"); }
  int GoldBlockCollectCount() override { return goldBlocks; }
  bool IsRoadToRichesOpen() override { return road; }
  bool IsOnRoadToRiches() override { return true; }
  bool IsShowMedalsTip(int) override { return medalsTip; }
  // Reading the request clears it: the next call returns false until a test sets the flag again.
  bool TakeMedalsReturnHomeRequest() override { return std::exchange(medalsWantHome, false); }
  bool WantsBattlePassBanner() override { return passBanner; }
  bool IsBattlePassLevelUp() override { return passLevelUp; }
  std::optional<int> BattlePassUnLockLevel() override { return passUnlockLevel; }
  bool IsVictoriesRunning() override { return victoriesRunning; }
  int JudgeVictoriesAutoEject() override { return victoriesDue; }
  bool CheckTurntableLevelProgressComplete() override { return turntableDue; }
  void ShowTurntable(int, std::function<void(bool)> onClose) override { Note("turntable"), turntableClosed = onClose; }
  std::optional<int> StarChestCompletedNum() override { return chestStars; }

  // The test calls one of these to play the outcome of the box. They stay set after use, until the
  // next box replaces them.
  std::function<void()> gotEnergy, noGoldForEnergy;
  void OpenGetEnergyBox(std::function<void()> callBack, std::function<void()> goldInsufficientCall) override {
    Note("energy box");
    gotEnergy = callBack;
    noGoldForEnergy = goldInsufficientCall;
  }

  bool buysGift = false;
  // Answers at once, unlike an ad. The callback gets true only with buysGift set and at the
  // ReviveGoldCoinsNotEnough position; the return value is false in either case.
  bool TryAutoPopGift(play::GiftTriggerPosition position, std::function<void(bool)> callback) override {
    if (callback) callback(buysGift && position == play::GiftTriggerPosition::ReviveGoldCoinsNotEnough);
    return false;
  }
  void PopStoreDialog(bool, bool) override { Note("store"); }
  void OpenStoreDialog(const std::string& type, const std::string& way, bool) override { Note(type + " " + way); }

  // The count follows the type without a space: type "Ad" and count 1 give "revive Ad1".
  void Level_Revive(const std::string& type, int count) override { Note("revive " + type + std::to_string(count)); }
  void Level_Quit() override { Note("quit"); }
  void Level_GamePauseClose(const std::string& how) override { Note(how); }

  std::string banner;
  std::function<void(shell::MButton*)> clickPassLevelUp;
  void ShowBattlePassLevelUp(Slot&, std::function<void(shell::MButton*)> onClick) override {
    clickPassLevelUp = onClick;
  }
  void ShowBattlePassBanner(Slot&) override { banner = "pass"; }
  // The comma expression sets banner first and then returns the flag, so banner reads "victories"
  // even when the result is false.
  bool ShowVictoriesBanner(Slot&, std::function<void(bool)>) override { return banner = "victories", victoriesRunning; }
  void ShowAdFreeBanner(Slot&) override { banner = "no ads"; }
  void AnimateRoad(Slot&) override { Note("road animation"); }
};

struct LevelEndTest : testing::Test {
  // Boots the game and enters the level after this one, with 5 energy and no gold.
  void Play(int passedLevel = 6) {
    // The old game goes before its world is replaced, so nothing it reports while closing lands in
    // the new journal.
    game.reset();
    world = std::make_shared<Neighbours>();
    // The default of 6 passed levels enters level 7.
    game.emplace(passedLevel + 1);
    // Registered once the game exists, so calls made during its construction are not in the
    // journal.
    Stand<play::AdsPort, play::ActivitiesPort, play::EnergyPort, play::GiftPort, play::LevelAnalyticsPort,
          play::ProgressPort, shell::StorePort, shell::HomeScreenPort, play::WinDialogsPort, play::VictoryAdBoxPort,
          LevelEndWidgetsPort>();
    // "+Pause" means that the source Pause began a pause, "-Pause" that it ended one. The handler
    // looks world up on each call, so it writes to the current one.
    foundation::DispatcherMgr::On("GamePause", this, [this](bool paused, const std::string& source) {
      world->Note((paused ? "+" : "-") + source);
    });
    DB::Bag().SetProp("Energy", 5);
    DB::Bag().SetProp("Money", 0);
  }
  // The fold expression registers the same object once per port type, and the registry shares its
  // ownership.
  template <class... Ports>
  void Stand() {
    (engine::ServiceRegistry::Current().Set<Ports>(world), ...);
  }

  // Removes at most one "-Pause" and then at most one "+Pause" from the end: {"run lost",
  // "+Pause", "-Pause"} becomes {"run lost"}. Earlier lines stay.
  void AwaitPlay() {
    game->AwaitLevel();
    // Every level start ends the booster dialog's pause, whether that dialog showed (and paused) or not.
    for (const char* step : {"-Pause", "+Pause"})
      if (!world->journal.empty() && world->journal.back() == step) world->journal.pop_back();
  }
  // Clicks what must be reachable, then lets a dialog's animation pass.
  void Tap(const std::string& path) {
    // A failed ASSERT leaves only this method: the test is marked as failed but runs on.
    ASSERT_TRUE(Click(path)) << path;
    game->Seconds(0.35);
  }
  // The ad service reports twice, as a careless plug-in may.
  void FinishAd(const std::string& result = "succ") {
    // Taken out of the field before the call, so an ad opened from inside the callback is kept for
    // the next FinishAd.
    const auto callback = std::exchange(world->ad, nullptr);
    ASSERT_TRUE(callback);
    callback(result);
    callback(result);
    game->Seconds(0.35);
  }
  // Which of the window's panels stands in view, sampled as each slide has ended.
  Lines PanelsInView(int samples) {
    Lines seen;
    // The wait comes after each sample, the last one included, so 3 samples take 4.5 s. A panel
    // counts only at exactly 0; one that is still sliding is missed.
    for (int i = 0; i < samples; ++i, game->Seconds(1.5))
      for (const auto& panel : FindNode("Window")->Children())
        if (panel->ActiveSelf() && panel->GetTransform().LocalPosition().x == 0) seen.push_back(panel->Name());
    return seen;
  }

  // Leaves the journal empty, so each call returns only the lines written since the one before.
  Lines TakeJournal() { return std::exchange(world->journal, {}); }
  static play::GameManager& Manager() { return play::GameManager::Instance(); }
  static std::string Dialog() { return ContentOn(LayerEnum::Popup); }
  static int Held(PropID id) { return DB::Bag().GetProp(id); }
  static bool MusicPlays() { return shell::AudioMgr::I().MusicSource().IsPlaying(); }
  static bool AtHome() { return shell::LayerManager::Instance().IsLayerVisible(LayerEnum::Main) && Dialog().empty(); }

  // Declared before game and so destroyed after it: the object is still there while the game
  // closes.
  std::shared_ptr<Neighbours> world;
  std::optional<LevelGame> game;
};

}  // namespace screens
