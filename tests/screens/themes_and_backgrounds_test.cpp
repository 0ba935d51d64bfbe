/*
 * Checks how the date and the player's progress decide what the home screen looks like. The
 * festival tests register a time window, set the game's clock and the stored settings, then ask
 * the skin manager for its choice, repeated under several device time zones. The home screen tests
 * load a whole game at a chosen date and read the sprites off its nodes. The background tests
 * register a rotation and compare the picture shown with the index kept in the account. Configs,
 * settings and managers are singletons, so a RunningGame is built before they are touched.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/config/common_const.h"
#include "data/config/config_manager.h"
#include "data/db.h"
#include "data/records/account.h"
#include "data/records/battle_pass.h"
#include "data/records/gift_stalls.h"
#include "data/records/settings.h"
#include "data/records/user.h"
#include "engine/graphics/texture.h"
#include "engine/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "screens/home/background_controller.h"
#include "screens/home/background_tables.h"
#include "screens/home/scene_main.h"
#include "screens/themes/skin_system_manager.h"
#include "shell/ui/layer_manager.h"
#include "support/log_capture.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"
#include "support/time_zone.h"

namespace screens {
namespace {

using data::ConfigManager;
using data::DB;
using namespace testing_support;

constexpr int64_t kMarch11Noon = 1'773'230'400'000;  // the running game's clock: 2026-03-11 12:00 UTC
constexpr int64_t kHour = 3'600'000;

// The window runs from 2026-03-11 00:00 to 2026-03-18 00:00 UTC.
void SetWindow(const std::string& open = "20260311000000", const std::string& out = "20260318000000") {
  // Starts from a copy of the registered config and replaces only the window and the theme, so the
  // other constants keep their values. Registering the copy puts it in place for later readers.
  auto common = std::make_unique<data::CommonConst>(ConfigManager::GetConfigOrEmpty<data::CommonConst>());
  common->SkinSystemTimeOpen = open;
  common->SkinSystemTimeOut = out;
  common->ThemeInfo = "Winter";
  ConfigManager::Instance().Register(data::CommonConst::ConfigName, std::move(common));
}

// The stored values are written before the start and `use` is what must be found after it. The
// bounds come last with valid defaults, so only the rows with a malformed bound spell them out.
struct FestivalCase {
  const char* name;
  int64_t at;  // device UTC
  std::string storedTheme;
  bool storedUse;
  bool use;  // after a start
  std::string open = "20260311000000", out = "20260318000000";
};

// The parameter is a time zone name. `zone` is declared before `game`, so it is set up before the
// game is constructed and outlives it; swapping the two would start the game in the machine's own
// zone.
class Festival : public testing::TestWithParam<const char*> {
 protected:
  Festival() : zone(GetParam()) {}
  ScopedTimeZone zone;
  RunningGame game;
};

TEST_P(Festival, EachStartAppliesTheWindowAndKeepsThePlayersChoice) {
  // A stored "normal" inside the window is switched to the festival theme, while a stored "Winter"
  // equals ThemeInfo, so the player's own switch is respected. Noon on March 11 plus seven days is
  // noon on March 18, twelve hours past the end, and the theme goes off. "Autumn" is met a day
  // before the opening and stays on.
  const FestivalCase cases[] = {
      {"first start inside", kMarch11Noon, "normal", false, true},
      {"player switched it off", kMarch11Noon, "Winter", false, false},
      {"after the end", kMarch11Noon + 7 * 24 * kHour, "Winter", true, false},
      {"older theme before the window", kMarch11Noon - 24 * kHour, "Autumn", true, true},
      {"bad opening bound", kMarch11Noon, "normal", false, false, "2026031x000000"},
      {"bad closing bound", kMarch11Noon, "Winter", true, false, "20260311000000", "soon"},
  };
  LogCapture log;
  for (const FestivalCase& c : cases) {
    SetWindow(c.open, c.out);
    game.clock->Set(c.at);
    DB::Settings().SetTheme(c.storedTheme);
    DB::Settings().SetUseTheme(c.storedUse);
    // Plays the part of a game start. The window, the clock and both settings must be in place
    // first, and as the rows share one game, each row writes all of them again.
    SkinSystemManager::Instance().InitData();
    EXPECT_EQ(DB::Settings().UseTheme(), c.use) << c.name;
    if (c.use && c.storedTheme == "normal") {
      EXPECT_EQ(DB::Settings().Theme(), "Winter") << c.name;
    }
  }
  // Counted over all six rows: one message for each malformed bound, none for the rows with a
  // valid window.
  EXPECT_EQ(log.Count("时间配置错误"), 2);
}

TEST_P(Festival, TheFestivalSettingsScreenShowsUntilTheLastSecond) {
  SetWindow();
  SkinSystemManager& skins = SkinSystemManager::Instance();
  // Noon plus 168 hours minus 12 is exactly the closing bound, and that instant still belongs to
  // the festival. The opening bound checked below is exclusive, so the two ends are treated
  // differently.
  game.clock->Set(kMarch11Noon + 7 * 24 * kHour - 12 * kHour);  // 2026-03-18 00:00:00 UTC
  EXPECT_EQ(skins.GetSettingsDialog(), SkinSystemManager::kFestivalSettingsDialog);
  game.clock->Advance(1000);
  EXPECT_EQ(skins.GetSettingsDialog(), SkinSystemManager::kSettingsDialog);
  game.clock->Set(kMarch11Noon - 12 * kHour);  // the opening second itself is not yet later than it
  EXPECT_FALSE(skins.IsSkinSystemTimeOpen());
}

TEST_P(Festival, TheThemeNamesTheFestivalVariantWhereThereIsOne) {
  SkinSystemManager& skins = SkinSystemManager::Instance();
  // ChangeTheme further down flips this flag, which is why the same key first gives the festival
  // path and then the home path.
  DB::Settings().SetUseTheme(true);
  EXPECT_EQ(skins.GetResourceName("HighGiftIcon"), "Sprites/Festival/HighGiftIcon");
  EXPECT_EQ(skins.GetResourceName("StarActivityIcon"), "Sprites/UI/Star");  // no festival form
  EXPECT_TRUE(skins.GetHighGiftIconSprite());
  skins.ChangeTheme();
  EXPECT_EQ(skins.GetResourceName("HighGiftIcon"), "Sprites/Home/HighGiftIcon");
  LogCapture log;
  EXPECT_EQ(skins.GetResourceName("NoSuchKey"), "");
  EXPECT_FALSE(skins.GetBattlePassIcon());  // no name: the template's decoration stays
  EXPECT_TRUE(log.Contains("NoSuchKey"));
}

// The expected results are the same in all three zones, so the bounds have to be read as UTC.
// Kolkata lies ahead of UTC and Los Angeles behind it, so a reading in local time would shift the
// window in opposite directions.
INSTANTIATE_TEST_SUITE_P(Zones, Festival, testing::Values("UTC", "Asia/Kolkata", "America/Los_Angeles"),
                         [](const auto& info) {
                           // Google Test allows only letters, digits and underscores in these
                           // names, so "Asia/Kolkata" becomes "AsiaKolkata".
                           std::string name = info.param;
                           std::erase(name, '/');
                           return name;
                         });

// The shipped window runs from 2026-12-18 to 2027-01-04 (UTC): the home's gift buttons and the pass entrance wear
// the theme inside it, their own pictures outside.
struct HomeThemeCase {
  const char* name;
  int64_t at;
  const char *high, *low;
  bool passFigure;
};
// Lets Google Test print the case's name in its messages; without it the struct would appear as
// raw bytes.
void PrintTo(const HomeThemeCase& c, std::ostream* os) { *os << c.name; }

class TheHomeScreen : public testing::TestWithParam<HomeThemeCase> {};

// Gives an empty string when the node is missing or hidden, has no image, or has an image without
// a sprite. An expected "" therefore means that no picture is visible there.
std::string PictureAt(const std::string& path) {
  const engine::SceneObject* node = FindNode(path);
  const auto* image = node && node->ActiveInTree() ? node->GetComponent<engine::Image>() : nullptr;
  return image && image->GetSprite() ? image->GetSprite()->Name() : std::string();
}

TEST_P(TheHomeScreen, WearsTheFestivalThemeInsideItsWindow) {
  const HomeThemeCase& c = GetParam();
  // Loading is held back so that the clock can be moved to the case's date first; FinishLoading
  // then builds the home screen as of that date.
  RunningGame game({.passedLevel = 39,
                    .preset =
                        [&c] {
                          // The clock counts milliseconds and these records take seconds, so
                          // 1'797'768'000'000 is stored as 1'797'768'000.
                          const int64_t now = c.at / 1000;
                          data::BattlePass& pass = DB::BattlePass();
                          pass.SetShortIssue(1);
                          pass.SetRewardsPool(1);
                          pass.SetUnlockLevel(5);
                          pass.SetIsBeenGuided(true);
                          pass.SetOpenTime(now);
                          for (const int gift : {5, 6}) DB::GiftStalls().SetGiftsShowInMainScene(gift, now);
                        },
                    .load = false});
  game.clock->Set(c.at);
  game.FinishLoading();
  shell::LayerManager::Instance().GetLayerController(shell::LayerEnum::Popup)->CloseAll();
  game.Seconds(1);
  EXPECT_EQ(PictureAt("GiftButton1/Entrance/HighGiftIcon"), c.high);
  EXPECT_EQ(PictureAt("GiftButton2/Entrance/LowGiftIcon"), c.low);
  engine::SceneObject* pass = FindNode("TopBottom/BattlePass");
  ASSERT_TRUE(pass && pass->ActiveInTree());
  // The entrance itself must be visible in both cases; only the figure on it depends on the
  // festival.
  EXPECT_EQ(PictureAt("BattlePass/BattlePassRoot/BattlePassIcon/Figure"), c.passFigure ? "BattlePassIconWinter" : "");
  if (c.passFigure) {
    EXPECT_GT(pass->Find("BattlePassRoot")->SiblingIndex(), pass->Find("Button")->SiblingIndex())
        << "drawn over the entrance's face";
  }
}

// The first time is 2026-12-20 12:00 UTC, two and a half days into the window. The second is
// 2026-03-13 12:00 UTC, well outside it.
INSTANTIATE_TEST_SUITE_P(Windows, TheHomeScreen,
                         testing::Values(HomeThemeCase{"InTheWinterFestival", 1'797'768'000'000, "HighGiftIconWinter",
                                                       "LowGiftIconWinter", true},
                                         HomeThemeCase{"InMarch", 1'773'403'200'000, "Gift", "GiftBag", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// `unlock` is the passed level at which the rotation begins, `control` the number of levels each
// picture lasts, and `group` the table ids in the order shown. `fallback` is a sprite path, not an
// id.
void SetRotation(int isOpen, int unlock, int control, std::vector<int> group, std::string fallback) {
  auto c = std::make_unique<BackgroundConst>();
  c->MainSceneSkinReplaceIsOpen = isOpen;
  c->MainSceneSkinReplaceUnlockLevel = unlock;
  c->MainSceneSkinControl = control;
  c->MainSceneSkinGroup = std::move(group);
  c->MainSceneSkinDefault = std::move(fallback);
  ConfigManager::Instance().Register(BackgroundConst::ConfigName, std::move(c));
}

TEST(HomeBackground, RotatesWithPassedLevelsAndFallsBackToTheDefault) {
  RunningGame game({.passedLevel = 4});
  auto& resources = engine::Service<engine::Resources>();
  for (const char* name : {"A", "B", "C"})
    resources.Register(std::string("test/bg/") + name, std::make_shared<engine::Sprite>(std::make_shared<engine::Texture>(1, 1), engine::Insets{}, name));
  // The rotation group refers to the Id column, so {4, 7, 9} means A, B, C. Id 3 points to a path
  // for which no sprite is registered, which serves the missing picture case below.
  auto table = std::make_unique<BackGroundResourceConfig>();
  table->ParseConfigure("#Id,Path,Description,Des\n4,test/bg/A,,\n7,test/bg/B,,\n9,test/bg/C,,\n3,test/missing/X,,\n");
  ConfigManager::Instance().Register(BackGroundResourceConfig::ConfigName, std::move(table));
  BackgroundController& backgrounds = BackgroundController::Instance();
  // The level has to be stored before the update, which works out both the sprite and the
  // account's index from it.
  const auto shown = [&](int passed) {
    DB::User().SetMaxPassedLevel(passed);
    backgrounds.UpdateBackground();
    return backgrounds.BackGroundSprite() ? backgrounds.BackGroundSprite()->Name() : "none";
  };

  SetRotation(1, 20, 3, {4, 7, 9}, "textures/backgrounds/Sky");
  // (25 - 20) / 3 is 1 in whole numbers, which picks id 7 and so B. At 29 the quotient is 3, and 3
  // modulo the group's three entries is 0, which is A again.
  EXPECT_EQ(shown(25), "B");
  EXPECT_EQ(DB::Account().BackgroundIndex(), 1);
  EXPECT_EQ(shown(29), "A");  // the group wraps
  EXPECT_EQ(shown(19), "Sky");
  EXPECT_EQ(DB::Account().BackgroundIndex(), 0);  // kept from before
  EXPECT_EQ(shown(20), "A");
  // The home screen shows it.
  EXPECT_EQ(SceneMain::ins()->Nodes().background->GetSprite()->Name(), "A");

  SetRotation(0, 20, 3, {4, 7, 9}, "textures/backgrounds/Sky");
  EXPECT_EQ(shown(25), "Sky");
  EXPECT_EQ(DB::Account().BackgroundIndex(), 1);  // still follows the formula

  LogCapture log;
  SetRotation(1, 20, 3, {3, 7}, "textures/backgrounds/Sky");
  // (21 - 20) / 3 is 0, which picks id 3.
  EXPECT_EQ(shown(21), "Sky");  // its bundle is missing
  EXPECT_EQ(shown(21), "Sky");
  SetRotation(1, 20, 0, {4, 7, 9}, "textures/backgrounds/Sky");
  // A control of 0 cannot be divided by, so the default is shown and the index stays as it was.
  // Two updates produce a single message.
  const int index = DB::Account().BackgroundIndex();
  EXPECT_EQ(shown(40), "Sky");
  EXPECT_EQ(shown(41), "Sky");
  EXPECT_EQ(DB::Account().BackgroundIndex(), index);
  EXPECT_EQ(log.Count("MainSceneSkinControl must be above 0"), 1);
}

TEST(HomeBackground, AReturnToHomeLoadsNoBackgroundAgain) {
  RunningGame game({.passedLevel = 33});
  BackgroundController& backgrounds = BackgroundController::Instance();
  const engine::SpritePtr first = backgrounds.BackGroundSprite();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Name(), "Night");  // 23 levels past the unlock: the third of the group
  const std::size_t cached = backgrounds.CachedCount();
  backgrounds.UpdateBackground();
  // Compares the pointers, not the names: the very same sprite object must still be in use, and
  // the cache must not have grown.
  EXPECT_EQ(backgrounds.BackGroundSprite(), first);
  EXPECT_EQ(backgrounds.CachedCount(), cached);
}

}  // namespace
}  // namespace screens
