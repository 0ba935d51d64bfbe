// The home screen at level 40 with every entrance open, on each screen shape the game takes, from 3:4 to 9:21 and a
// landscape window's column: the entrances stand beside the shelf, clear of it, of the level button, of the bars and of
// each other, every label reads whole, and each activity and tab shows a picture of its own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "data/db.h"
#include "data/records/battle_pass.h"
#include "data/records/gift_stalls.h"
#include "engine/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_mesh.h"
#include "engine/ui/text/font.h"
#include "shell/boot/goods_showcase.h"
#include "shell/ui/layer_manager.h"
#include "shell/ui/pop_dialog_manager.h"
#include "store/gifts/gift_combination_manager.h"
#include "store/gifts/gift_manager.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"

namespace screens {
namespace {

using engine::Rect;
using engine::SceneObject;
using shell::LayerEnum;
using shell::LayerManager;
using testing_support::FindNode;
using testing_support::RunningGame;

constexpr int64_t kFriday = 1'773'403'200'000;  // 2026-03-13 12:00 UTC: the victories run, and every period is open

// Every entrance that level 40 shows on a Friday: the slots, each gift button and the no-ads button.
const char* const kEntrances[] = {"TopBottom/PigBank",         "TopBottom/Victories",     "TopBottom/RoadToRiches",
                                  "TopBottom/EndlessTreasure", "TopBottom/GoldBlock",     "TopBottom/WinningStreak",
                                  "TopBottom/StarLeague",      "TopBottom/BattlePass",    "TopBottom/GiftCombination",
                                  "GiftButtons/GiftButton1",   "GiftButtons/GiftButton2", "TopBottom/LevelTurntable",
                                  "TopBottom/StarChest",       "SceneMainContent/NoAds"};

bool Overlap(const Rect& a, const Rect& b) {
  const Rect both = a.Intersection(b);
  return both.width > 0.5f && both.height > 0.5f;
}

std::string Describe(const Rect& r) {
  return "(" + std::to_string(static_cast<int>(r.x)) + ", " + std::to_string(static_cast<int>(r.y)) + ", " +
         std::to_string(static_cast<int>(r.width)) + " x " + std::to_string(static_cast<int>(r.height)) + ")";
}

// What a node shows: the bounds of its visible pictures and texts.
std::optional<Rect> Shown(const SceneObject& node) {
  std::optional<Rect> bounds;
  const auto add = [&](const SceneObject& part) {
    if (!part.ActiveInTree()) return;
    const auto* graphic = part.GetComponent<engine::Graphic>();
    if (!graphic || !graphic->Enabled() || graphic->GetColor().a <= 0) return;
    const Rect r = part.Rect()->ScreenBounds();
    bounds = bounds ? Rect::FromCorners(glm::min(bounds->Min(), r.Min()), glm::max(bounds->Max(), r.Max())) : r;
  };
  std::function<void(const SceneObject&)> visit = [&](const SceneObject& part) {
    add(part);
    for (const auto& child : part.Children()) visit(*child);
  };
  visit(node);
  return bounds;
}

struct Size {
  int width, height;
};
void PrintTo(const Size& size, std::ostream* os) { *os << size.width << "x" << size.height; }

class TheHomeAtLevel40 : public testing::TestWithParam<Size> {
 protected:
  TheHomeAtLevel40()
      : game({.passedLevel = 39,
              .preset =
                  [] {
                    const int64_t now = kFriday / 1000;
                    data::BattlePass& pass = data::DB::BattlePass();
                    pass.SetShortIssue(1);
                    pass.SetRewardsPool(1);
                    pass.SetUnlockLevel(5);
                    pass.SetKeyCount(9);
                    pass.SetIsBeenGuided(true);
                    pass.SetOpenTime(now);
                    for (const int gift : {5, 6}) data::DB::GiftStalls().SetGiftsShowInMainScene(gift, now);
                  },
              .load = false}) {
    game.backend->SetWindowSize(GetParam().width, GetParam().height);
    game.clock->Set(kFriday);
    game.FinishLoading();
    ClearHome();
    // The day's deal, as a new day's first visit after a win brings it.
    store::GiftManager::Instance().AddPassLevel(1);
    store::GiftCombinationManager::Instance().TryAutoPopGift(nullptr);
    ClearHome();
    LayerManager::Instance().SetLayerVisible(LayerEnum::Main, false);
    game.Frames(1);
    LayerManager::Instance().SetLayerVisible(LayerEnum::Main, true);
    game.Frames(1);
    ClearHome();
    game.Seconds(1);
  }
  void ClearHome() {
    for (int i = 0; i < 4; ++i) {
      shell::PopDialogManager::Clear();
      for (const int layer : {LayerEnum::Popup, LayerEnum::Tip})
        LayerManager::Instance().GetLayerController(layer)->CloseAll();
      game.Seconds(0.5);
    }
  }
  static Rect Screen() { return FindNode("MainScene")->Rect()->ScreenBounds(); }

  RunningGame game;
};

TEST_P(TheHomeAtLevel40, ShowsEveryEntranceInTheColumnsBesideTheShelfClearOfAllElse) {
  std::map<std::string, Rect> entrances;
  for (const char* path : kEntrances) {
    SceneObject* node = FindNode(path);
    ASSERT_TRUE(node && node->ActiveInTree()) << path << " shows";
    const std::optional<Rect> shown = Shown(*node);
    ASSERT_TRUE(shown) << path;
    entrances[path] = *shown;
  }
  SceneObject* showcase = FindNode("MainScene/Showcase");
  ASSERT_TRUE(showcase);
  const std::map<std::string, Rect> others = {
      {"the shelf", shell::GoodsShowcase::CabinetWithin(showcase->Rect()->ScreenBounds())},
      {"the level button", *Shown(*FindNode("SceneMainContent/Start"))},
      {"the bag's stars", *Shown(*FindNode("SceneMainContent/BagStars"))},
      {"the top bar", FindNode("MainScene/Top")->Rect()->ScreenBounds()},
      {"the tab bar", FindNode("MainScene/Bottom")->Rect()->ScreenBounds()},
      {"the poster", FindNode("SceneMainContent/Poster")->Rect()->ScreenBounds()},
  };
  const Rect screen = Screen();
  for (auto it = entrances.begin(); it != entrances.end(); ++it) {
    const auto& [path, rect] = *it;
    EXPECT_EQ(rect.Intersection(screen), rect) << path << " " << Describe(rect) << " leaves the screen";
    for (const auto& [name, other] : others)
      EXPECT_FALSE(Overlap(rect, other)) << path << " " << Describe(rect) << " covers " << name << " "
                                         << Describe(other);
    for (auto next = std::next(it); next != entrances.end(); ++next)
      EXPECT_FALSE(Overlap(rect, next->second))
          << path << " " << Describe(rect) << " meets " << next->first << " " << Describe(next->second);
  }
}

TEST_P(TheHomeAtLevel40, ReadsEveryLabelOfItsEntrancesWhole) {
  for (const char* path : kEntrances) {
    std::vector<const engine::Text*> texts;
    std::function<void(const SceneObject&)> visit = [&](const SceneObject& part) {
      if (!part.ActiveInTree()) return;
      if (const auto* text = part.GetComponent<engine::Text>(); text && !text->GetText().empty()) texts.push_back(text);
      for (const auto& child : part.Children()) visit(*child);
    };
    visit(*FindNode(path));
    for (const engine::Text* text : texts) {
      const std::string what = std::string(path) + " \"" + text->GetText() + "\"";
      const engine::TextLayout& layout = text->Layout();
      const glm::vec2 box = text->RT().Size();
      // The blank above and below the letters may stick out, as the layout itself allows.
      const float ink = layout.size.y - (text->GetFont().LineHeight() - 1) * layout.fontSize;
      EXPECT_LE(layout.size.x, box.x + 0.5f) << what << " runs out of its box";
      EXPECT_LE(ink, box.y + 0.5f) << what << " runs out of its box";
      EXPECT_EQ(layout.lineCount, 1) << what << " breaks";
      EXPECT_GE(layout.fontSize, 15) << what << " shrinks too small to read";
    }
  }
}

// Which picture a node's image shows.
std::string PictureAt(const char* path) {
  const SceneObject* node = FindNode(path);
  const auto* image = node ? node->GetComponent<engine::Image>() : nullptr;
  return image && image->GetSprite() ? image->GetSprite()->Name() : std::string();
}

TEST_P(TheHomeAtLevel40, ShowsEachActivityAndTabWithAPictureOfItsOwn) {
  const char* const pictures[] = {
      // The activities and the savings.
      "PigBank/Pig", "Victories/Button/Icon", "RoadToRiches/Button/Icon", "EndlessTreasure/Button/Icon",
      "GoldBlock/Block", "WinningStreak/WinningStreak/Icon", "StarLeague/StarLeague/Icon", "BattlePass/Button/Icon",
      "LevelTurntable/Wheel", "StarChest/Chest",
      // The tabs.
      "Bottom/Shop/Icon", "Bottom/HomeTab/Icon", "Bottom/Team/Icon", "Bottom/GetEnergy/Icon", "Bottom/Ranking/Icon",
      // The offers: the two gift buttons and the no-ads button. (The day's deal is the purple button of a gift.)
      "GiftButton1/Entrance/HighGiftIcon", "GiftButton2/Entrance/LowGiftIcon", "SceneMainContent/NoAds/Icon"};
  std::map<std::string, std::string> seen;
  for (const char* path : pictures) {
    const std::string picture = PictureAt(path);
    ASSERT_FALSE(picture.empty()) << path;
    const auto [first, added] = seen.emplace(picture, path);
    EXPECT_TRUE(added) << path << " shows " << picture << " as " << first->second << " does";
  }
  EXPECT_EQ(seen.at("Team"), "Bottom/Team/Icon") << "a group of people";
  EXPECT_EQ(seen.at("Podium"), "Bottom/Ranking/Icon");
}

TEST_P(TheHomeAtLevel40, KeepsTheTopBarsCountersClearOfItsButtons) {
  // The store's plus sits on the end of the gold plate, clear of the gold's count and of the stars' counter.
  const std::pair<const char*, const char*> apart[] = {{"Top/Stars", "Top/Store"},   {"Top/Stars", "Top/Settings"},
                                                       {"Top/Gold/Text", "Top/Store"}, {"Top/Energy", "Top/Gold"},
                                                       {"Top/Gold", "Top/Stars"}};
  for (const auto& [one, other] : apart) {
    const SceneObject* first = FindNode(one);
    const SceneObject* second = FindNode(other);
    ASSERT_TRUE(first && second) << one << " and " << other;
    const Rect a = *Shown(*first), b = *Shown(*second);
    EXPECT_FALSE(Overlap(a, b)) << one << " " << Describe(a) << " meets " << other << " " << Describe(b);
  }
}

TEST_P(TheHomeAtLevel40, PaintsItsBackgroundOverTheWholeScreen) {
  SceneObject* node = FindNode("MainScene/Background");
  ASSERT_TRUE(node);
  auto* background = node->GetComponent<engine::Image>();
  ASSERT_TRUE(background && background->GetSprite());
  engine::UiMesh mesh;
  background->PopulateMesh(mesh);
  ASSERT_FALSE(mesh.vertices.empty());
  glm::vec2 low = mesh.vertices[0].position, high = low;
  for (const engine::UiVertex& vertex : mesh.vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  // Bands of the sky above and below it would show on a screen taller than the picture.
  const Rect drawn = Rect::FromCorners(low, high);
  const Rect box = node->Rect()->GetRect();
  EXPECT_EQ(drawn, box) << "drawn " << Describe(drawn) << " in " << Describe(box);
}

// 9:16, 9:19.5, the widest and the narrowest phone, and a landscape window's column.
INSTANTIATE_TEST_SUITE_P(Windows, TheHomeAtLevel40,
                         testing::Values(Size{720, 1280}, Size{1080, 2340}, Size{960, 1280}, Size{720, 1680},
                                         Size{1600, 900}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace screens
