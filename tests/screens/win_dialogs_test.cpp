/*
 * Checks the dialogs that can follow a win: the goods unlock with its progress bar, and the
 * request for a rating. A test registers an unlock table or settings, opens a dialog through
 * WinDialogs with a callback, lets game time pass and then reads nodes, the callback's effect and
 * the tracked events. Analytics go to a recording port that the fixtures install in the engine and
 * keep a pointer to. Dialogs open and close over time, so the waits between the steps are needed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/config/cf_const.h"
#include "data/config/config_manager.h"
#include "data/ports/analytics_port.h"
#include "data/store/storage_mgr.h"
#include "engine/scene3d/camera.h"
#include "engine/scene3d/layers.h"
#include "engine/settings.h"
#include "foundation/scene/auto_rotate.h"
#include "play/flow/game_manager.h"
#include "puzzle/product_unlock_manager.h"
#include "screens/levelend/level_end_templates.h"
#include "screens/levelend/win_dialogs.h"
#include "screens/rateus/rate_us_box.h"
#include "screens/unlock/product_unlock_dialogs.h"
#include "shell/kit/kit.h"
#include "shell/ui/layer_manager.h"
#include "support/level_player.h"
#include "support/pointer_driver.h"
#include "support/ui_layers.h"

namespace screens {
namespace {

using namespace testing_support;
using shell::LayerEnum;

// Keeps events in memory instead of sending them. The unlock call, which has its own method in the
// port, is stored in the same name and property form, so both kinds can be looked up alike.
struct Events : data::AnalyticsPort {
  std::vector<std::pair<std::string, Properties>> tracked;
  void Track(const std::string& name, const Properties& properties, bool) override {
    tracked.emplace_back(name, properties);
  }
  void Level_ItemUnlock(const std::string& unlockType, const std::string& itemIds) override {
    tracked.push_back({"LevelItem_Unlock", {{"Type", unlockType}, {"ItemID", itemIds}}});
  }
  // Returns the first match, so an earlier event of the same name hides a later one; a test that
  // opens a second dialog has to clear `tracked` in between. Without a match the result is the
  // string "missing", which makes a comparison fail with a readable value.
  Value Of(const std::string& name, const std::string& key) const {
    for (const auto& [event, properties] : tracked)
      if (event == name)
        for (const auto& [k, v] : properties)
          if (k == key) return v;
    return std::string("missing");
  }
};

// Unlocks at 10 and at 20; level 20 brings `goods`.
void SetUnlocks(const std::string& goods) {
  // The ids in `goods` are joined with "|" and so stay within one comma-separated column. InitData
  // comes after the registration, so that the manager works from the new table.
  auto table = std::make_unique<puzzle::ProductUnlockConfig>();
  table->ParseConfigure("#Id,Level,ProductIds\n1,10,13\n2,20," + goods + "\n");
  data::ConfigManager::Instance().Register(puzzle::ProductUnlockConfig::ConfigName, std::move(table));
  puzzle::ProductUnlockManager::Instance().InitData();
}

struct GoodsUnlock : testing::Test {
  explicit GoodsUnlock(int level = 20) : game(level) {
    // The port is handed over to the engine, and `events` only borrows it. This runs in the
    // constructor's body, when `game` already exists.
    events = &engine::Provide<data::AnalyticsPort>(std::make_unique<Events>());
  }
  std::string Dialog() const { return ContentOn(LayerEnum::Popup); }
  // The unlock dialog, once the bar has filled and the gift has bounced.
  ProductUnlockDialog& Unlocked() {
    game.Seconds(2);
    auto* controller = shell::LayerManager::Instance().GetLayerController(LayerEnum::Popup);
    auto* dialog = dynamic_cast<ProductUnlockDialog*>(controller->CurrentContent());
    // Throws because a Google Test ASSERT cannot be used in a function that returns a value. The
    // reference handed back is good only while the dialog is open.
    if (!dialog) throw std::runtime_error("no unlock dialog: " + Dialog());
    return *dialog;
  }
  // The stage also holds other children, such as the camera, so only those that carry an
  // AutoRotate count as models.
  static int Models(const ProductUnlockDialog& dialog) {
    int count = 0;
    for (const auto& child : dialog.Stage()->Children()) count += child->GetComponent<foundation::AutoRotate>() != nullptr;
    return count;
  }
  static float ButtonY() { return FindNode("Root/Receive")->GetTransform().LocalPosition().y; }

  LevelGame game;
  Events* events = nullptr;
};

TEST_F(GoodsUnlock, ThreeGoodsTurnInTheirSetAndTheReceiveButtonMovesUp) {
  SetUnlocks("13|14|15");
  bool closed = false;
  WinDialogs().OpenProductUnlockProgressDialog([&] { closed = true; });
  EXPECT_EQ(Dialog(), "ProductUnlockProgressDialog");
  // Level 20 is reached from the previous unlock at 10, so ten of ten levels are done.
  EXPECT_EQ(TextAt("Progress/Bar/Num"), "10/10");
  ProductUnlockDialog& dialog = Unlocked();
  EXPECT_EQ(Models(dialog), 3);
  EXPECT_EQ(ButtonY(), ProductUnlockDialog::kSmallButtonLocalY);
  EXPECT_EQ(events->Of("LevelItem_Unlock", "ItemID"), data::AnalyticsPort::Value("13|14|15"));
  EXPECT_EQ(events->Of("LevelItem_Unlock", "Type"), data::AnalyticsPort::Value("Goods"));
  const engine::SceneObject* model = dialog.Stage()->Children().back().get();
  EXPECT_EQ(model->Layer(), engine::NameToLayer("ProductUnlock"));
  // Every model stands in the camera's picture, above the receive button.
  const auto* camera = dialog.Stage()->GetComponentInChildren<engine::Camera>();
  for (const auto& child : dialog.Stage()->Children()) {
    if (!child->GetComponent<foundation::AutoRotate>()) continue;
    const glm::vec3 seen = camera->WorldToScreenPoint(child->GetTransform().WorldPosition());
    EXPECT_GT(seen.z, 0);
    EXPECT_GT(seen.x, 0);
    EXPECT_LT(seen.x, 720);
    // The button's height is measured from the middle of the 1280 high picture, hence 640 plus its
    // local y; 60 more clears the button's upper part. The limit below keeps the top 260 free.
    EXPECT_GT(seen.y, 640 + ProductUnlockDialog::kSmallButtonLocalY + 60);  // screen y grows upwards
    EXPECT_LT(seen.y, 1280 - 260);
  }
  // A weak pointer, so the test does not itself keep the texture alive and can see that closing
  // the dialog releases it.
  const std::weak_ptr<engine::Texture> texture = dialog.RenderTexture();
  ASSERT_FALSE(texture.expired());
  EXPECT_EQ(texture.lock()->Width(), 720);
  EXPECT_EQ(texture.lock()->Height(), 1280);

  ASSERT_TRUE(Click("Receive/Button"));
  // The callback must wait until the dialog has finished closing, not run at the click.
  EXPECT_FALSE(closed);
  game.Seconds(0.5);
  EXPECT_TRUE(closed);
  EXPECT_EQ(Dialog(), "");
  EXPECT_TRUE(texture.expired());
}

TEST_F(GoodsUnlock, TwelveGoodsShowTheFirstNineAndAShortRowIsNeverOverrun) {
  SetUnlocks("1|2|3|4|5|6|7|8|9|10|11|12");
  WinDialogs().OpenProductUnlockProgressDialog([] {});
  ProductUnlockDialog& dialog = Unlocked();
  // The limit of nine holds for the report too: ids 10 to 12 are neither shown nor tracked.
  EXPECT_EQ(Models(dialog), 9);
  EXPECT_EQ(ButtonY(), -300);
  EXPECT_EQ(events->Of("LevelItem_Unlock", "ItemID"), data::AnalyticsPort::Value("1|2|3|4|5|6|7|8|9"));
  ASSERT_TRUE(Click("Receive/Button"));
  game.Seconds(0.5);

  // Two of the ids name no goods.
  events->tracked.clear();
  SetUnlocks("13|998|999");
  WinDialogs().OpenProductUnlockProgressDialog([] {});
  // Ids without goods are left out of both the stage and the tracked list, so only 13 remains.
  EXPECT_EQ(Models(Unlocked()), 1);
  EXPECT_EQ(events->Of("LevelItem_Unlock", "ItemID"), data::AnalyticsPort::Value("13"));
}

TEST_F(GoodsUnlock, TheVictoryPanelLeavesThisLevelsUnlockToTheDialog) {
  SetUnlocks("13|14|15");
  EXPECT_TRUE(WinDialogs().HaveUnlock());
  engine::SceneObject* holder = shell::kit::Node(shell::LayerManager::Instance().Object(), "Holder", {0, 0, 260, 30});
  AddUnlockProgress(*holder);
  // This level has an unlock of its own, which the dialog presents, so the panel hides its
  // progress holder.
  EXPECT_FALSE(holder->ActiveSelf());
}

// Google Test constructs fixtures without arguments, so another level needs a class of its own.
// Level 15 lies midway between the unlocks at 10 and 20.
struct HalfwayToGoods : GoodsUnlock {
  HalfwayToGoods() : GoodsUnlock(15) {}
};

TEST_F(HalfwayToGoods, TheBarFillsFromTheLastLevelToThisOne) {
  SetUnlocks("13|14|15");
  EXPECT_FALSE(WinDialogs().HaveUnlock());
  bool closed = false;
  WinDialogs().OpenProductUnlockProgressDialog([&] { closed = true; });
  EXPECT_TRUE(closed);  // nothing unlocks here: on at once
  engine::SceneObject* holder = shell::kit::Node(shell::LayerManager::Instance().Object(), "Holder", {0, 0, 260, 30});
  AddUnlockProgress(*holder);
  ASSERT_TRUE(holder->ActiveSelf());
  EXPECT_EQ(TextAt("Holder/Bar/Num"), "5/10");
  const engine::Image* fill = holder->Find("Bar/Fill")->GetComponent<engine::Image>();
  game.Frames(1);
  // The bar starts at the previous level's share, (14 - 10) / 10 = 0.4, and moves to (15 - 10) /
  // 10 = 0.5. It is still on its way after half a second and has arrived after 1.1.
  EXPECT_NEAR(fill->FillAmount(), 0.4f, 0.02f);
  game.Seconds(0.5);
  EXPECT_GT(fill->FillAmount(), 0.41f);
  EXPECT_LT(fill->FillAmount(), 0.5f);
  game.Seconds(0.6);
  EXPECT_FLOAT_EQ(fill->FillAmount(), 0.5f);
}

struct RateUs : testing::Test {
  RateUs() { events = &engine::Provide<data::AnalyticsPort>(std::make_unique<Events>()); }
  RateUsBox& Open() {
    // Counts the calls instead of setting a flag, so a second call for the same box would show up.
    WinDialogs().OpenRateUsBox([this] { ++closed; });
    game.Seconds(0.4);
    auto* box = dynamic_cast<RateUsBox*>(
        shell::LayerManager::Instance().GetLayerController(LayerEnum::Popup)->CurrentContent());
    if (!box) throw std::runtime_error("no rate-us box");
    return *box;
  }
  static std::vector<engine::SceneObject*> Stars() {
    std::vector<engine::SceneObject*> stars;
    for (const auto& child : FindNode("Root/Stars")->Children()) stars.push_back(child.get());
    return stars;
  }
  // A star counts as lit when its image carries the Star icon's sprite, so the result follows what
  // is drawn and not the box's own index.
  static int Lit() {
    int lit = 0;
    for (engine::SceneObject* star : Stars())
      lit += star->GetComponent<engine::Image>()->GetSprite() == shell::kit::SpriteOf(shell::kit::Icon::Star);
    return lit;
  }
  static bool RateEnabled() { return FindNode("Root/Rate")->GetComponent<shell::MButton>()->Interactable(); }

  RunningGame game{{.passedLevel = 8}};
  Events* events = nullptr;
  int closed = 0;
};

TEST_F(RateUs, FiveStarsLeadToTheStoreAndTheBoxNeverShowsAgain) {
  engine::Service<engine::Settings>().Set("AppStoreUrl", "https://store.test/details?id=");
  engine::Service<engine::Settings>().Set("AppId", "com.trovix.test");
  // Equal to the passed level of 8 that the fixture starts with, so the box may already appear at
  // this level.
  data::cf_const::Instance().unlockRateUsLv = 8;
  EXPECT_TRUE(play::GameManager::CanPopRateUs());
  RateUsBox& box = Open();
  EXPECT_FALSE(RateEnabled());
  ASSERT_TRUE(Click(Stars()[2]));
  EXPECT_EQ(Lit(), 3);
  // Three stars are not enough to enable the button. The fifth star lights all five and gives
  // index 4, as the index counts from zero.
  EXPECT_FALSE(RateEnabled());
  ASSERT_TRUE(Click(Stars()[4]));
  EXPECT_EQ(Lit(), 5);
  EXPECT_EQ(box.StarIndex(), 4);
  ASSERT_TRUE(Click("Root/Rate"));
  game.Seconds(0.4);
  // The address opened is the two settings joined, the store's base followed by the app id.
  EXPECT_EQ(game.backend->OpenedUrls(), std::vector<std::string>{"https://store.test/details?id=com.trovix.test"});
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(ContentOn(LayerEnum::Popup), "");
  EXPECT_EQ(events->Of("Rate_Us_Close", "StarNum"), data::AnalyticsPort::Value(4));
  EXPECT_TRUE(data::StorageMgr::GetBool(RateUsBox::kRatedKey));
  // The stored flag alone is expected to turn this around, as the unlock level has not changed.
  EXPECT_FALSE(play::GameManager::CanPopRateUs());
}

TEST_F(RateUs, TheBackKeyClosesItToo) {
  Open();
  // Goes in through the backend like a real key press, so the whole path from input to the open
  // box is covered.
  game.backend->Inject(engine::KeyEvent{engine::Key::Back});
  game.Seconds(0.4);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(ContentOn(LayerEnum::Popup), "");
}

TEST_F(RateUs, ClosingWithFewStarsGoesOnWithoutTheStore) {
  Open();
  ASSERT_TRUE(Click(Stars()[1]));
  ASSERT_TRUE(Click("Root/Close"));
  Click("Root/Close");  // once is enough
  game.Seconds(0.4);
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(game.backend->OpenedUrls().empty());
  // The second star has index 1, and that index is what gets reported, not the number of lit
  // stars. The rated flag stays unset.
  EXPECT_EQ(events->Of("Rate_Us_Close", "StarNum"), data::AnalyticsPort::Value(1));
  EXPECT_FALSE(data::StorageMgr::GetBool(RateUsBox::kRatedKey));
}

}  // namespace
}  // namespace screens
