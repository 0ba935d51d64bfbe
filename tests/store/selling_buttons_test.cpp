// Every button that sells shows what it costs. Each screen that sells is opened as the game opens it, and each of its
// buttons is pressed in turn: a press that starts a cash purchase must have shown that entry's price, a press that
// spends gold the gold it spent.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "activities/battle_pass/battle_pass_controller.h"
#include "activities/battle_pass/battle_pass_screens.h"
#include "data/config/config_manager.h"
#include "data/db.h"
#include "data/records/bag.h"
#include "economy/energy/energy_box.h"
#include "economy/pigbank/pig_bank_dialog.h"
#include "economy/pigbank/pig_bank_manager.h"
#include "engine/engine.h"
#include "engine/services.h"
#include "engine/ui/text.h"
#include "platform/desktop/billing_stand_in.h"
#include "play/ports/prop_offer_port.h"
#include "shell/ui/layer_manager.h"
#include "shell/ui/pop_dialog_manager.h"
#include "shell/ui/scene_mgr.h"
#include "shell/widgets/m_button.h"
#include "store/gifts/gift_manager.h"
#include "store/purchase/iap_manager.h"
#include "store/purchase/stores_mgr.h"
#include "support/level_player.h"
#include "support/pass_issue.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"
#include "support/ui_layers.h"

namespace store {
namespace {

using data::DB;
using data::PropID;
using engine::SceneObject;
using shell::LayerEnum;
using testing_support::CurrentContentOn;

// The balance set before each press. What is missing from it afterwards is what the button spent.
constexpr int kGold = 100'000;
// Left out of the table below, because the test fails for a screen on which nothing is sold.
constexpr int kFreeGift = 10;

// The content on top of a layer, or null when the layer is empty. The lookup gives a const object,
// while the test has to press the buttons in it, hence the cast.
SceneObject* Top(int layer) {
  const shell::LayerContent* content = CurrentContentOn(layer);
  return content ? &const_cast<shell::LayerContent*>(content)->Object() : nullptr;
}
SceneObject* Popup() { return Top(LayerEnum::Popup); }

// Where the screen opens and how; the opener answers the screen's node.
struct SellingScreen {
  // Also becomes part of the test's name, so it has to be unique and made of letters and digits.
  std::string name;
  // Chooses between a running level and the home screen, since the offers for a prop that has run
  // out are opened in a level.
  bool inALevel;
  // Called once for each button, so it has to work repeatedly in one game. Null means that the
  // screen did not open, and fails the test.
  std::function<SceneObject*()> open;
};

void PrintTo(const SellingScreen& s, std::ostream* out) { *out << s.name; }

// Every text on the button and below it, joined.
std::string TextsOf(const SceneObject& button) {
  // The space after each text keeps neighbours apart: without it, "1" and "50" would read as a
  // price of 150 that nobody sees.
  std::string texts;
  for (const engine::Text* text : button.GetComponentsInChildren<engine::Text>())
    texts += text->GetText() + " ";
  return texts;
}

// The screen's buttons that a player could press, by their place among its buttons.
std::vector<shell::MButton*> ButtonsOf(SceneObject& screen) {
  // Leaves out hidden and disabled buttons. The order has to be the same each time the screen
  // opens, because the test finds the next button by its index.
  std::vector<shell::MButton*> buttons;
  for (shell::MButton* button : screen.GetComponentsInChildren<shell::MButton>())
    if (button->Object().ActiveInTree() && button->Interactable()) buttons.push_back(button);
  return buttons;
}

// Empties both layers that the screens open on, so the next opener cannot be handed what an
// earlier press left there. A layer may have no controller yet.
void CloseEverything() {
  for (const int layer : {LayerEnum::Popup, LayerEnum::Tip})
    if (shell::LayerControllerBase* controller = shell::LayerManager::Instance().GetLayerController(layer))
      controller->CloseAll();
  shell::SceneMgr::CloseWaiting();
}

platform::desktop::BillingStandIn& Billing() { return engine::Service<platform::desktop::BillingStandIn>(); }

class SellingButtons : public testing::TestWithParam<SellingScreen> {};

// Opens the screen afresh for each button, notes its texts, presses it and looks at what the press
// set off. A button that neither starts a purchase nor spends gold, such as one that closes the
// screen, is passed over.
TEST_P(SellingButtons, ShowWhatTheyCost) {
  const SellingScreen& screen = GetParam();
  // Just one of the two is filled. Both are declared out here so that the game outlives the
  // reference taken to it below.
  std::optional<testing_support::RunningGame> home;
  std::optional<testing_support::LevelGame> level;
  const testing_support::GameOptions options{.passedLevel = 25,
                                             .preset = [] { testing_support::StartPassIssue(true); }};
  testing_support::RunningGame& game = screen.inALevel ? level.emplace(26, options) : home.emplace(options);
  game.RunUntil([] { return IAPManager::Instance().IsInitialized(); });
  // Dialogs that the start itself brings up would lie on the same layer and could be taken for the
  // screen under test.
  shell::PopDialogManager::Clear();
  CloseEverything();
  game.Seconds(1);

  int sold = 0;
  // There is no upper bound because the number of buttons is known only once the screen is open.
  // With three buttons, indexes 0 to 2 are pressed, and the fourth opening ends the loop.
  for (std::size_t index = 0;; ++index) {
    // Set again in each round, so that the gold spent by one button is not counted against the
    // next.
    DB::Bag().SetProp(data::ToString(PropID::Money), kGold);
    SceneObject* opened = screen.open();
    ASSERT_NE(opened, nullptr) << screen.name;
    game.Seconds(1);
    const std::vector<shell::MButton*> buttons = ButtonsOf(*opened);
    if (index >= buttons.size()) break;
    shell::MButton* button = buttons[index];
    // Name and texts are copied before the press, which may close the screen and destroy the
    // button.
    const std::string name = button->Object().Name();
    const std::string texts = TextsOf(button->Object());
    // Should the press start a cash purchase, it is cancelled: nothing is granted and no rewards
    // dialog gets in the way of the next round.
    Billing().outcomes.push_back(platform::desktop::BillingStandIn::Outcome::Cancel);
    button->ClickSelf();
    // A single frame, so that the purchase is looked at while it still waits for its answer.
    // Later, InFlight would have nothing to show.
    game.Frames(1);
    if (const StoreInfo* inFlight = IAPManager::Instance().InFlight()) {
      ++sold;
      EXPECT_NE(texts.find(inFlight->Price), std::string::npos)
          << screen.name << ": " << name << " buys " << inFlight->ProductId() << " at " << inFlight->Price
          << " and reads \"" << texts << "\"";
    } else if (const int spent = kGold - DB::Bag().GetProp(PropID::Money); spent > 0) {
      ++sold;
      EXPECT_NE(texts.find(std::to_string(spent)), std::string::npos)
          << screen.name << ": " << name << " spends " << spent << " gold and reads \"" << texts << "\"";
    }
    // Lets the cancelled purchase come to its end, so that the next press is not refused because
    // of it.
    game.Seconds(1);
    // A button that started no purchase has left its outcome in the queue, where it would
    // otherwise wait for a later one.
    Billing().outcomes.clear();
    CloseEverything();
    game.Seconds(0.5);
  }
  // Without this, a screen with no working buttons would pass without a single price having been
  // compared.
  EXPECT_GT(sold, 0) << screen.name << " sells nothing";
}

// The prop is captured by value, because the opener runs long after this function has returned.
SellingScreen BuyProp(const std::string& name, PropID prop) {
  return {"Buy" + name, false, [prop] {
            play::PropOfferPort::BuyCallbacks callbacks;
            callbacks.inLevel = false;
            engine::Service<play::PropOfferPort>().OpenBuyPropDialog(prop, play::REWARD_PLACE::None, callbacks);
            return Popup();
          }};
}

// Opened in a level, unlike the offers of BuyProp, and through the same port.
SellingScreen OutOf(const std::string& name, PropID prop) {
  return {"OutOf" + name, true, [prop] {
            engine::Service<play::PropOfferPort>().OpenPropNotEnoughDialog(prop);
            return Popup();
          }};
}

// Called to make the list of tests, before a game exists. It may therefore only store functions;
// the services are used when a test calls them.
std::vector<SellingScreen> Screens() {
  std::vector<SellingScreen> screens = {
      BuyProp("Hints", PropID::Hint),
      BuyProp("Freezes", PropID::Freeze),
      BuyProp("Magic", PropID::Magic),
      BuyProp("Shuffles", PropID::Refresh),
      BuyProp("ExtraTime", PropID::ExtraTime),
      BuyProp("ShoppingCars", PropID::ShoppingCar),
      BuyProp("DoubleStars", PropID::StarDouble),
      OutOf("Hints", PropID::Hint),
      OutOf("Freezes", PropID::Freeze),
      OutOf("Magic", PropID::Magic),
      OutOf("Shuffles", PropID::Refresh),
      {"EnergyBox", false,
       [] {
         // Taken from the returned box and not from a layer. A box that does not open gives null,
         // which the test reports.
         economy::EnergyBox* box = economy::OpenEnergyBox(nullptr, nullptr);
         return box ? &box->Object() : nullptr;
       }},
      {"Store", false,
       [] {
         StoresMgr::Instance().PopStoreDialog(false, false);
         return Popup();
       }},
      {"PigBank", false,
       [] {
         economy::PigBankManager::Instance().UpdatePigBankGold(100'000);  // full: it can be bought out
         auto* dialog = shell::SceneMgr::AddTopNode<economy::PigBankDialog>(economy::PigBankDialog::kPath);
         return dialog ? &dialog->Object() : nullptr;
       }},
      {"PassBanner", false,
       [] {
         // As the victory screen holds it, in a slot of its own.
         static engine::Handle<SceneObject> slot;
         // The slot is no layer content, so CloseEverything does not remove it. The one from the
         // last round is destroyed here, before its successor is made.
         if (slot) engine::Engine::Current().DestroyImmediate(slot.Get());
         slot = engine::Engine::Current().CreateObject("Slot");
         activities::PlaceBattlePassBanner(*slot);
         return slot.Get();
       }},
      {"PassBuyBox", false,
       [] {
         // This dialog opens on the Tip layer, so looking among the popups would not find it.
         activities::BattlePassController::OpenBuyBattlePassDialog();
         return Top(LayerEnum::Tip);
       }},
  };
  // Every gift offer of the shipped table that sells, in the dialog its row names (10 is given away).
  for (int id = 1; id <= 24; ++id)
    if (id != kFreeGift)
      screens.push_back({"Gift" + std::to_string(id), false, [id]() -> SceneObject* {
                         // The offer is asked for by a condition text that ends in its id, "0:0:7"
                         // for gift 7. A row that gives no offer fails its test instead of being
                         // skipped.
                         GiftManager& gifts = GiftManager::Instance();
                         const std::vector<GiftData> offers = gifts.GetGiftIds("0:0:" + std::to_string(id));
                         if (offers.empty()) return nullptr;
                         gifts.PopGift(offers.front(), nullptr);
                         return Popup();
                       }});
  return screens;
}

INSTANTIATE_TEST_SUITE_P(Screens, SellingButtons, testing::ValuesIn(Screens()),
                         [](const testing::TestParamInfo<SellingScreen>& info) { return info.param.name; });

}  // namespace
}  // namespace store
