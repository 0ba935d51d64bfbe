// The screens that sell and the screens that show what was sold, in a 720x1280 window, in each language: the prop
// dialogs of a level, the energy box, the shop's free coins, the counters while a purchase's rewards show, the lucky
// wheel, the booster dialog's win streak, the battle pass's guide, the pig bank and the pass's banner after a win.
// With TROVIX_SHOTS_DIR set, each picture is kept there as "<language>_<screen>.png".
#include <gtest/gtest.h>

#include <string>

#include "activities/battle_pass/battle_pass_controller.h"
#include "data/db.h"
#include "data/records/ads_data.h"
#include "data/records/bag.h"
#include "data/records/booster_info.h"
#include "data/records/turntable.h"
#include "data/records/user.h"
#include "economy/energy/energy_box.h"
#include "economy/pigbank/pig_bank_dialog.h"
#include "economy/pigbank/pig_bank_manager.h"
#include "engine/services.h"
#include "foundation/time/date_time.h"
#include "foundation/time/time_utils.h"
#include "play/ports/activities_port.h"
#include "play/ports/prop_offer_port.h"
#include "shell/language/language_manager.h"
#include "shell/ui/layer_enum.h"
#include "shell/ui/pop_dialog_manager.h"
#include "shell/ui/scene_mgr.h"
#include "store/catalogue/store_ref.h"
#include "store/purchase/iap_manager.h"
#include "store/purchase/stores_mgr.h"
#include "store/screens/store_free_gold_item.h"
#include "support/level_player.h"
#include "support/pass_issue.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"
#include "support/screen_shots.h"
#include "support/ui_layers.h"

namespace {

using data::DB;
using data::PropID;
using shell::LayerEnum;
using testing_support::Click;
using testing_support::ContentOn;
using testing_support::FindNode;

// A position in the store's catalogue, not a product id: a change in the catalogue's order would
// make the purchase test buy something else.
constexpr int kEnergyHourPack = 12;

// Each test starts a game at a level where its screen can be opened, calls Settle, opens the
// screen, lets game time pass for it to settle, and calls Shoot. The parameter is the language,
// which goes to the language manager and into the picture's name.
class SellingScreens : public testing::TestWithParam<const char*> {
 protected:
  // Once the game has loaded: the language, the store's prices, and no pop-up of the home screen over the screen.
  template <class Game>
  void Settle(Game& game) {
    // The language is set first, so that the screens a test opens afterwards are built in it.
    shell::LanguageManager::Instance().SetLanguage(GetParam());
    // The store becomes ready some time after the start; a screen opened before that could lack
    // its prices, and the purchase test needs the store as well.
    game.RunUntil([] { return store::IAPManager::Instance().IsInitialized(); });
    shell::PopDialogManager::Clear();
    // Closes the pop-ups one at a time, by either kind of close button, with 0.6 s for each to go.
    // After ten passes it gives up without failing, and the node check in Shoot is left to tell
    // whether the screen is there.
    for (int i = 0; i < 10 && !ContentOn(LayerEnum::Popup).empty(); ++i) {
      const std::string open = ContentOn(LayerEnum::Popup);
      if (!Click(open + "/Root/Close")) Click(open + "/Root/CloseWord");
      game.Seconds(0.6);
    }
  }
  // Asserts that the screen is open and keeps its picture.
  void Shoot(const std::string& screen, const char* node) {
    // A fatal assertion leaves only this function: the picture is skipped and the test marked as
    // failed, but the calls after Shoot still run.
    ASSERT_NE(FindNode(node), nullptr) << screen;
    shots.Take(std::string(GetParam()) + "_" + screen);
  }

  testing_support::ScreenShots shots;
};

TEST_P(SellingScreens, PropDialogsOfALevel) {
  testing_support::LevelGame game(8);
  Settle(game);
  auto& offers = engine::Service<play::PropOfferPort>();
  // Both dialogs are opened through the port that the level itself uses, without spending hints
  // first. The first has to be closed before the second opens, or the second picture would show
  // both.
  offers.OpenBuyPropDialog(PropID::Hint, play::REWARD_PLACE::AdHint, {});
  game.Seconds(0.8);
  Shoot("buy_hints", "BuyPropDialog/Root/Cost");
  ASSERT_TRUE(Click("BuyPropDialog/Root/Close"));
  game.Seconds(0.8);
  offers.OpenPropNotEnoughDialog(PropID::Hint);
  game.Seconds(0.8);
  Shoot("out_of_hints", "PropNotEnoughDialog/Root/Buy");
}

TEST_P(SellingScreens, EnergyBox) {
  testing_support::RunningGame game({.passedLevel = 25});
  Settle(game);
  economy::OpenEnergyBox(nullptr, nullptr);
  game.Seconds(0.8);
  Shoot("energy_box", "GetEnergyBox/Root/Cost");
}

TEST_P(SellingScreens, TheShopsFreeCoins) {
  testing_support::RunningGame game({.passedLevel = 25});
  Settle(game);
  ASSERT_TRUE(Click("Bottom/Shop"));
  game.Seconds(1);
  Shoot("shop_free_coins_ready", "FreeGold/Button");
  // Today's day together with a count of 0 puts the record in the used-up state without watching
  // any ads. The item on the screen has already read the record, so InitData has to run again to
  // show it.
  DB::AdsData().SetAdFreeGoldUtcDay(foundation::TimeUtils::TotalDays(foundation::DateTime::Now()));
  DB::AdsData().SetAdFreeGoldTimes(0);
  FindNode("FreeGold")->GetComponent<store::StoreFreeGoldItem>()->InitData();
  game.Seconds(1);
  Shoot("shop_free_coins_used_up", "FreeGold/Button/TimeLeft");
}

TEST_P(SellingScreens, CountersWhileAnEnergyPacksRewardsShow) {
  testing_support::RunningGame game({.passedLevel = 25});
  Settle(game);
  ASSERT_TRUE(store::IAPManager::Instance().Buy(*store::StoresMgr::Catalogue()[kEnergyHourPack]));
  // The rewards dialog comes only after the purchase has gone through, so the test waits for its
  // button, with a limit of 5, and not for a fixed time.
  game.RunUntil([] { return FindNode("RewardsDialog/Receive") != nullptr; }, 5);
  game.Seconds(0.6);
  Shoot("energy_pack_before_claim", "RewardsDialog/Receive");
  // Claiming closes the dialog, and the second picture shows the counters once the rewards have
  // been added.
  ASSERT_TRUE(Click("RewardsDialog/Receive"));
  game.Seconds(1);
  Shoot("energy_pack_after_claim", "Top/Energy");
}

TEST_P(SellingScreens, TheLuckyWheel) {
  testing_support::RunningGame game({.passedLevel = 25});
  Settle(game);
  for (const int skin : {0, 1}) {
    // The skin is written before the wheel opens, as the wheel is built from the record. Closing
    // it at the end of each pass makes the next one build a new wheel.
    DB::Turntable().SetCurrentSkinId(skin);
    engine::Service<play::ActivitiesPort>().ShowTurntable(LayerEnum::Popup, [](bool) {});
    game.Seconds(1);
    Shoot("wheel_" + std::to_string(skin), "Wheel/Rotate");
    ASSERT_TRUE(Click("Root/CloseWord"));
    game.Seconds(0.8);
  }
}

TEST_P(SellingScreens, TheBoosterDialogsWinStreak) {
  // The win streak comes from the booster record, so no levels have to be won in a row to show it.
  testing_support::RunningGame game({.passedLevel = 20, .preset = [] { DB::BoosterInfo().SetCurrentIndex(2); }});
  Settle(game);
  ASSERT_TRUE(Click("LevelButton"));
  game.RunUntil([] { return FindNode("BoosterBox/Root/Play") != nullptr; });
  game.Seconds(1);
  Shoot("boosters", "BoosterBox/Root/Victory");
}

TEST_P(SellingScreens, TheBattlePassGuide) {
  testing_support::RunningGame game({.passedLevel = 20, .preset = [] { testing_support::StartPassIssue(false); }});
  Settle(game);
  using Controller = activities::BattlePassController;
  // The stage has to be set before the dialog opens, since the guide's hand is looked for on the
  // free reward as soon as the dialog has settled.
  Controller::Instance().SetGudiStage(Controller::GuidType::GetFreeReward);
  Controller::OpenBattlePassDialog(false);
  game.Seconds(2);
  Shoot("pass_guide", "Item/Free/GuideHand");
}

TEST_P(SellingScreens, ThePigBank) {
  testing_support::RunningGame game({.passedLevel = 25});
  Settle(game);
  // The bank is filled before its dialog is added, so the dialog opens with the amount already in
  // it.
  economy::PigBankManager::Instance().UpdatePigBankGold(100'000);
  shell::SceneMgr::AddTopNode<economy::PigBankDialog>(economy::PigBankDialog::kPath);
  game.Seconds(1);
  Shoot("pig_bank", "PigBankDialog/Root/Buy");
}

TEST_P(SellingScreens, ThePassBannerOfAWonLevel) {
  testing_support::LevelGame game(26, {.preset = [] { testing_support::StartPassIssue(true); }});
  Settle(game);
  // The banner belongs to the victory dialog, so the level is really played to its end; the wait
  // after the dialog appears gives the banner time to come in.
  game.PlayToEnd();
  game.AwaitVictoryDialog();
  game.Seconds(1.5);
  Shoot("pass_banner", "OfferBanner/BattlePassActivaceBanner");
}

// The language serves as the case's name too, so a new one may contain only letters, digits and
// underscores, which is what GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Languages, SellingScreens, testing::Values("English", "Spanish"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
