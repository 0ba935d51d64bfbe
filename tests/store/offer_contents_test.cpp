// Every offer shows all that it grants. Each shipped pack is looked at where the game offers it, as a player reads
// it (the pictures of props and the amounts beside them), then bought there; what reaches the bag must be what was
// shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "data/db.h"
#include "data/records/bag.h"
#include "data/records/user.h"
#include "economy/energy/energy_box.h"
#include "engine/scene_object.h"
#include "engine/services.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/time/date_time.h"
#include "foundation/time/time_utils.h"
#include "play/ports/prop_offer_port.h"
#include "shell/kit/sprites.h"
#include "shell/ui/pop_dialog_manager.h"
#include "shell/widgets/m_button.h"
#include "store/catalogue/store_ref.h"
#include "store/gifts/gift_manager.h"
#include "store/purchase/iap_manager.h"
#include "store/purchase/stores_mgr.h"
#include "store/screens/store_dialog.h"
#include "store/screens/store_item.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"

namespace store {
namespace {

using data::DB;
using data::PropID;
using engine::SceneObject;
using shell::kit::Icon;
using testing_support::FindNode;

// Prop -> amount; unlimited energy in minutes, ad removal as 1.
using Contents = std::map<PropID, int>;

// The pictures that stand for a prop.
std::optional<PropID> PropOf(const engine::SpritePtr& sprite) {
  using shell::kit::SpriteOf;
  // Two pictures may share one prop, as Coin and Coins both mean Money, but Heart and HeartEndless
  // stay apart because energy is counted in units and unlimited energy in minutes. A picture
  // missing from this table is ignored by ShownIn, so a pack that grants its prop fails the final
  // comparison.
  constexpr std::pair<Icon, PropID> kPictures[] = {
      {Icon::Coin, PropID::Money},         {Icon::Coins, PropID::Money},
      {Icon::Heart, PropID::Energy},       {Icon::HeartEndless, PropID::EnergyTime},
      {Icon::Hint, PropID::Hint},          {Icon::Freeze, PropID::Freeze},
      {Icon::Magic, PropID::Magic},        {Icon::Refresh, PropID::Refresh},
      {Icon::ExtraTime, PropID::ExtraTime}, {Icon::ShoppingCar, PropID::ShoppingCar},
      {Icon::StarDouble, PropID::StarDouble}, {Icon::AdFree, PropID::AdFree},
  };
  // The sprite is tested first, so an image without a sprite matches no icon.
  for (const auto& [icon, prop] : kPictures)
    if (sprite && sprite == SpriteOf(icon)) return prop;
  return std::nullopt;
}

// "x5" 5, "+100" 100, "1h" 60, "1h 30m" 90, "60m" 60; none without a digit.
std::optional<int> AmountOf(const std::string& text, PropID prop) {
  // No digit gives none instead of 0, which lets ShownIn pass over a caption and try the next
  // label. The unsigned char parameter matters because isdigit is undefined for negative values.
  if (std::ranges::none_of(text, [](unsigned char c) { return std::isdigit(c); })) return std::nullopt;
  // `amount` gathers the finished units and `number` the digits being read. For EnergyTime "1h
  // 30m" the h turns 1 into 60 and resets `number`, then the m adds 30, giving 90.
  int amount = 0, number = 0;
  for (const char c : text) {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      // Other characters are skipped without resetting `number`, so "1,000" reads as 1000.
      number = number * 10 + (c - '0');
    } else if (prop == PropID::EnergyTime && (c == 'h' || c == 'm')) {
      amount += c == 'h' ? number * 60 : number;
      number = 0;
    }
  }
  // Timed energy without a unit falls back to the bare number, so "30" is 30 minutes; once a unit
  // has been read, trailing digits without one are dropped.
  return prop == PropID::EnergyTime && amount > 0 ? amount : amount + number;
}

// What the node shows: each shown picture of a prop with the amount written next to it, in a label beside it under
// the same parent; ad removal needs no amount.
Contents ShownIn(const SceneObject& offer) {
  Contents shown;
  for (const engine::Image* image : offer.GetComponentsInChildren<engine::Image>()) {
    const std::optional<PropID> prop = PropOf(image->GetSprite());
    const SceneObject* parent = image->Object().Parent();
    if (!prop || !image->Object().ActiveInTree() || !parent) continue;
    std::optional<int> amount;
    // Siblings are tried in child order until an active label yields a number. The prop is passed
    // along because the same text reads differently: "1h" is 60 beside the EnergyTime picture but
    // 1 beside any other.
    for (std::size_t i = 0; i < parent->ChildCount() && !amount; ++i)
      if (const auto* label = parent->Child(i)->GetComponent<engine::Text>(); label && label->Object().ActiveInTree())
        amount = AmountOf(label->GetText(), *prop);
    // Amounts add up, so two pictures of one prop with 3 and 2 beside them count as 5. A picture
    // with no number near it is taken as decoration and left out, except for ad removal, which
    // then counts as 1.
    if (amount || prop == PropID::AdFree) shown[*prop] += amount.value_or(1);
  }
  return shown;
}

// What the player holds of each prop.
struct Holdings {
  std::map<PropID, int> counts;
  // A UTC time in seconds, not a duration; Since turns it into minutes.
  int64_t unlimitedEnd = 0;
  bool adFree = false;

  static Holdings Now() {
    Holdings now;
    // EnergyTime and AdFree are absent because they are read from their own sources below. A prop
    // that is neither listed here nor read there can't appear in Since, so a new prop has to be
    // added.
    for (const PropID prop : {PropID::Money, PropID::Energy, PropID::Hint, PropID::Freeze, PropID::Magic,
                              PropID::Refresh, PropID::ExtraTime, PropID::ShoppingCar, PropID::StarDouble})
      now.counts[prop] = DB::Bag().GetProp(prop);
    now.unlimitedEnd = DB::Bag().EnergyUnlimitedUTCTime();
    now.adFree = DB::User().AdFree();
    return now;
  }
  // What came since `before`; the unlimited energy from `start`, the moment of the purchase.
  Contents Since(const Holdings& before, int64_t start) const {
    Contents came;
    // Both snapshots come from Now and so hold the same keys, which `at` relies on. Unchanged
    // props are left out, since ShownIn lists only what it found and the two maps must match
    // exactly.
    for (const auto& [prop, count] : counts)
      if (count != before.counts.at(prop)) came[prop] = count - before.counts.at(prop);
    // Counting starts at the later of the old end and the purchase, because an old end in the past
    // would inflate the result. With a purchase at 1000, an old end of 0 and a new end of 4600,
    // this gives 60 minutes; with an old end of 2800 and a new end of 6400 it is 60 again. The
    // division drops a few seconds of delay between `start` and the grant.
    if (unlimitedEnd != before.unlimitedEnd)
      came[PropID::EnergyTime] = static_cast<int>((unlimitedEnd - std::max(before.unlimitedEnd, start)) / 60);
    if (adFree && !before.adFree) came[PropID::AdFree] = 1;
    return came;
  }
};

// One test parameter. It holds functions instead of nodes because parameters are made before the
// test body starts a game; the test calls `open`, lets a second pass, then calls `find`.
struct Offer {
  std::string name;
  int storeId;
  // Opens the screen that offers the pack.
  std::function<void()> open;
  // Once it has settled: the node that shows the pack.
  std::function<SceneObject*()> find;
};

// GoogleTest finds this overload through the type's namespace and prints the name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const Offer& offer, std::ostream* out) { *out << offer.name; }

class Offers : public testing::TestWithParam<Offer> {};

TEST_P(Offers, ShowAllThatTheyGrant) {
  const Offer& offer = GetParam();
  testing_support::RunningGame game({.passedLevel = 25});
  // The purchase further down needs the store initialized, so nothing is opened before that.
  game.RunUntil([] { return IAPManager::Instance().IsInitialized(); });
  shell::PopDialogManager::Clear();
  game.Seconds(1);
  offer.open();
  game.Seconds(1);
  SceneObject* shows = offer.find();
  // An assertion, not an expectation, because the next line dereferences the node. It also catches
  // a screen that did not open.
  ASSERT_NE(shows, nullptr);
  // The offer is read before buying, while its screen is still as the player found it.
  const Contents shown = ShownIn(*shows);

  // Taken after the screen has settled and right before the purchase, so that changes made earlier
  // are not counted as part of the pack.
  const Holdings before = Holdings::Now();
  const int64_t now = foundation::TimeUtils::TotalSeconds(foundation::DateTime::UtcNow());
  ASSERT_TRUE(IAPManager::Instance().Buy(*StoresMgr::Catalogue()[offer.storeId]));
  game.RunUntil([] { return FindNode("RewardsDialog/Receive") != nullptr; }, 5);
  game.Seconds(0.6);
  ASSERT_TRUE(testing_support::Click("RewardsDialog/Receive"));
  game.Seconds(1);
  // Whole maps are compared, so a prop granted but not shown fails just as one shown but not
  // granted, or one with a different amount.
  EXPECT_EQ(shown, Holdings::Now().Since(before, now));
}

// `slot` is captured as a bare pointer and read only when `find` runs, so it must outlive the
// test; the string literals passed below do.
Offer InBuyPropDialog(const std::string& name, PropID prop, const char* slot, int storeId) {
  return {name, storeId,
          [prop] {
            play::PropOfferPort::BuyCallbacks callbacks;
            callbacks.inLevel = false;
            engine::Service<play::PropOfferPort>().OpenBuyPropDialog(prop, play::REWARD_PLACE::None, callbacks);
          },
          [slot] { return FindNode(std::string("BuyPropDialog/Root/") + slot); }};
}

// The whole root of the dialog is read, so every active prop picture with an amount under it
// counts as part of the offer.
Offer InPropNotEnoughDialog(const std::string& name, PropID prop, int storeId) {
  return {name, storeId, [prop] { engine::Service<play::PropOfferPort>().OpenPropNotEnoughDialog(prop); },
          [] { return FindNode("PropNotEnoughDialog/Root"); }};
}

Offer InEnergyBox(const std::string& name, const char* slot, int storeId) {
  return {name, storeId, [] { economy::OpenEnergyBox(nullptr, nullptr); },
          [slot] { return FindNode(std::string("GetEnergyBox/Root/Cost/") + slot); }};
}

// The shop's card of that store id.
Offer InTheShop(const std::string& name, int storeId) {
  return {name, storeId, [] { StoresMgr::Instance().PopStoreDialog(false, false); },
          [storeId]() -> SceneObject* {
            StoreDialog* dialog = StoreDialog::LivePopup();
            if (!dialog) return nullptr;
            // Inactive cards and cards without store info are skipped. When none matches, the null
            // result ends the test at its assertion.
            for (StoreItem* item : dialog->Object().GetComponentsInChildren<StoreItem>())
              if (item->Object().ActiveInTree() && item->Info() && item->Info()->Id() == storeId) return &item->Object();
            return nullptr;
          }};
}

// The rewards of the gift dialog of that gift row.
Offer InTheGiftDialog(const std::string& name, int giftId, int storeId) {
  return {name, storeId,
          [giftId] {
            GiftManager& gifts = GiftManager::Instance();
            const std::vector<GiftData> offers = gifts.GetGiftIds("0:0:" + std::to_string(giftId));
            // With no gift for the row nothing is opened, and the test then stops at the missing
            // node instead of reading an empty list.
            if (!offers.empty()) gifts.PopGift(offers.front(), nullptr);
          },
          [] { return FindNode("Rewards/RewardParent"); }};
}

// The last argument makes each offer's name part of the test name, so names must be unique and
// hold only letters, digits and underscores. Store ids may repeat: 6, 7, 12, 13 and 22 are each
// bought from two places, since each screen draws the pack by itself.
INSTANTIATE_TEST_SUITE_P(
    ShippedPacks, Offers,
    testing::Values(InBuyPropDialog("HintPackInTheHintDialog", PropID::Hint, "Cost/CostItem0", 6),
                    InBuyPropDialog("FreezePackInTheFreezeDialog", PropID::Freeze, "Cost/CostItem0", 7),
                    InBuyPropDialog("GoldBannerInTheHintDialog", PropID::Hint, "GoldBanner", 22),
                    InPropNotEnoughDialog("HintsToGoOn", PropID::Hint, 123),
                    InPropNotEnoughDialog("FreezesToGoOn", PropID::Freeze, 9),
                    InPropNotEnoughDialog("MagicToGoOn", PropID::Magic, 10),
                    InPropNotEnoughDialog("ShufflesToGoOn", PropID::Refresh, 11),
                    InEnergyBox("AnHourInTheEnergyBox", "CostItem0", 12),
                    InEnergyBox("ThreeHoursInTheEnergyBox", "CostItem1", 13),
                    InTheShop("StarterBundleInTheShop", 18), InTheShop("PouchOfGoldInTheShop", 22),
                    InTheShop("BagOfGoldInTheShop", 23), InTheShop("NoAdsInTheShop", 14),
                    InTheShop("HintPackInTheShop", 6), InTheShop("FreezePackInTheShop", 7),
                    InTheShop("AnHourInTheShop", 12), InTheShop("ThreeHoursInTheShop", 13),
                    InTheGiftDialog("StarterOffer", 1, 1), InTheGiftDialog("HelperOffer", 2, 411),
                    InTheGiftDialog("HintBundle", 3, 406), InTheGiftDialog("BigOffer", 4, 101),
                    InTheGiftDialog("PropGift", 7, 403), InTheGiftDialog("NoAdsGift", 9, 2),
                    InTheGiftDialog("WinterGift", 12, 409)),
    [](const testing::TestParamInfo<Offer>& info) { return info.param.name; });

}  // namespace
}  // namespace store
