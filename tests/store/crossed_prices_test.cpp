// A gift offer's crossed-out price: the store's price scaled by the offer's discount in the store's own form, with a
// line across the whole of it, in the gift dialog and on the shop's gift cards.
#include <gtest/gtest.h>

#include "engine/rect_transform.h"
#include "engine/settings.h"
#include "engine/ui/text.h"
#include "shell/kit/palette.h"
#include "shell/ports/home_screen_port.h"
#include "store/gifts/gift_manager.h"
#include "store/purchase/iap_manager.h"
#include "store/screens/store_dialog.h"
#include "store/screens/store_item.h"
#include "support/contrast.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"

namespace store {
namespace {

using testing_support::Contrast;
using testing_support::FindNode;

// The expected crossedOut is twice the price in these cases: gift 4 sells for "¥1,600" against
// "¥3,200", gift 1 for "1,99 €" against "3,98 €". Both strings are compared whole, so the place of
// the currency sign, the separators and the number of decimals count as well as the amount.
struct PriceCase {
  const char* name;
  const char* locale;
  int giftId;
  bool inTheShop;  // else in the gift dialog
  const char* price;
  const char* crossedOut;
};

void PrintTo(const PriceCase& c, std::ostream* out) { *out << c.name; }

class CrossedOutPrices : public testing::TestWithParam<PriceCase> {};

TEST_P(CrossedOutPrices, KeepTheStoresFormAndAreCrossedOutWhole) {
  const PriceCase& c = GetParam();
  testing_support::RunningGame game({.passedLevel = 15, .prepare = [&] {
                                       // The locale goes in through prepare, ahead of the wait for
                                       // the store below, so that the prices read later are
                                       // already in the form the case expects.
                                       engine::Service<engine::Settings>().Set("BillingLocale", c.locale);
                                     }});
  game.RunUntil([] { return IAPManager::Instance().IsInitialized(); });
  const Gift& gift = *GiftManager::Instance().GetGiftConfig(c.giftId);
  engine::Text* price = nullptr;
  engine::Text* crossedOut = nullptr;
  engine::Color background = shell::kit::kCream;  // the dialog's panel
  if (c.inTheShop) {
    // The gift is put on the main scene before the shop opens, because its card is then taken from
    // the first place of GiftItems.
    ASSERT_TRUE(GiftManager::Instance().AddGiftToMainScene(gift));
    engine::Service<shell::HomeScreenPort>().OpenStoreDialog("NoGold", "Home", true);
    game.Frames(2);
    ASSERT_TRUE(StoreDialog::LivePopup());
    const StoreItem& card = *StoreDialog::LivePopup()->GiftItems()[0].Get();
    price = card.GetParts().priceTex;
    crossedOut = card.GetParts().originalPriceTex;
    // A card has a backing colour of its own, so the contrast below is measured against that and
    // not against the dialog's panel.
    background = card.Object().Find("Back")->GetComponent<engine::Graphic>()->GetColor();
  } else {
    GiftManager::Instance().PopGift(GiftManager::Instance().GetGiftDataById(c.giftId), nullptr);
    game.Seconds(0.6);
    // A dialog that did not open stops the test here, before its nodes are looked up and
    // dereferenced.
    ASSERT_TRUE(FindNode("OriginalPrice/OldPrice"));
    price = FindNode("OriginalPrice/Buy/Text")->GetComponent<engine::Text>();
    crossedOut = FindNode("OriginalPrice/OldPrice")->GetComponent<engine::Text>();
  }
  game.Frames(2);
  EXPECT_EQ(price->GetText(), c.price);
  EXPECT_EQ(crossedOut->GetText(), c.crossedOut);
  const engine::SceneObject* line = crossedOut->Object().Find("Strike");
  ASSERT_TRUE(line && line->ActiveInTree());
  const float textWidth = crossedOut->Layout().size.x;
  EXPECT_GT(textWidth, 0);
  EXPECT_GE(line->Rect()->Size().x, textWidth) << "the line crosses the whole price";
  // Together with the check above this gives the line a range: a text 100 wide at font size 30
  // takes a line from 100 to 130 wide.
  EXPECT_LE(line->Rect()->Size().x, textWidth + crossedOut->Layout().fontSize) << "and not much more";
  EXPECT_GE(Contrast(line->GetComponent<engine::Graphic>()->GetColor(), background), 4.5f)
      << "in a colour that reads on the background";
}

INSTANTIATE_TEST_SUITE_P(
    Offers, CrossedOutPrices,
    testing::Values(PriceCase{"YenInTheDialog", "ja-JP", 4, false, "¥1,600", "¥3,200"},
                    PriceCase{"YenInTheShop", "ja-JP", 4, true, "¥1,600", "¥3,200"},
                    PriceCase{"EurosInTheDialog", "de-DE", 1, false, "1,99 €", "3,98 €"},
                    PriceCase{"DollarsInTheShop", "en-US", 2, true, "$4.99", "$9.98"}),
    [](const testing::TestParamInfo<PriceCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace store
