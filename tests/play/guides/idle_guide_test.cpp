/*
 * Checks the hint given to an idle player: front goods that can be merged bob, and if there are
 * none the hint button's icon pulses. Enter rewrites the kinds of the front goods so that a chosen
 * number match, and Moving steps the game while comparing depths and icon scale with their resting
 * values. The tests then vary what restarts, holds or forbids the countdown.
 */
#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "play/guides/guide_consts.h"
#include "play/start_dialog/level_start_dialog.h"
#include "play/views/product_view.h"
#include "shell/ui/scene_mgr.h"
#include "support/config_fixture.h"
#include "support/level_player.h"
#include "support/pointer_driver.h"

namespace play {
namespace {

using puzzle::Product;
using puzzle::ProductList;
using testing_support::EditConfig;

class IdleGuide : public testing::Test {
 protected:
  // Enters the level with the guide due in two seconds; the first `alike` front products are the only ones of a kind.
  void Enter(int level, std::size_t alike) {
    game.emplace(level);
    EditConfig<PropGuidConst>().HintGuidOpen = 0;
    EditConfig<GuideConst>().ShowGuideTipIntervalTime = 3;  // about one has gone by behind the door
    game->Model().Level().AppendFrontProducts(front);
    for (std::size_t i = 0; i < front.size(); ++i) {
      puzzle::ProductData& kind = kinds.emplace_back(*front[i]->Config());
      // With alike at 3 the ids run 500, 500, 500, 504, 505 and so on, so no other front product
      // has a partner.
      kind.Id = i < alike ? 500 : 501 + static_cast<int>(i);
      front[i]->ChangeConfig(&kind);
      // Resting depths are noted before the guide is due; Moving compares against them.
      rest.push_back(Depth(front[i]));
    }
  }
  static float Depth(Product* product) { return ProductView::GetProductView(product)->WorldPosition().z; }

  // What moves within that time: the indices of front products, and -1 for the hint's icon.
  std::set<int> Moving(double seconds) {
    std::set<int> moving;
    // Steps of a tenth of a second: 1.5 seconds make 15 frames. One deviation in any of them is
    // enough to count as moving.
    for (int step = 0; step < seconds * 10; ++step) {
      game->Frames(1, 0.1);
      for (std::size_t i = 0; i < front.size(); ++i)
        if (std::abs(Depth(front[i]) - rest[i]) > 1e-3f) moving.insert(static_cast<int>(i));
      if (testing_support::FindNode("Props/Hint")->Find("Icon")->GetTransform().LocalScale().x != 1) moving.insert(-1);
    }
    return moving;
  }

  // A deque, because the products are given pointers to these entries and adding to its end leaves
  // earlier ones in place.
  std::deque<puzzle::ProductData> kinds;
  std::optional<testing_support::LevelGame> game;
  ProductList front;
  std::vector<float> rest;
  const std::set<int> nothing;
};

TEST_F(IdleGuide, AllFrontGoodsOfAMergeableKindBobUntilTheNextMerge) {
  Enter(4, 4);
  EXPECT_EQ(Moving(1.5), nothing);
  EXPECT_EQ(Moving(2), (std::set{0, 1, 2, 3}));
  // The merge restarts the full three seconds: nothing moves for 2.5, and the goods bob within the
  // next one.
  foundation::EventDispatcher::DispatchEvent<puzzle::Collector::ProductsMergeEvent>(nullptr, 1, ProductList(), false);
  EXPECT_EQ(Moving(2.5), nothing);
  EXPECT_EQ(Moving(1).size(), 4u);
}

TEST_F(IdleGuide, GuidedGoodsInThePlayersHandStayInFrontOfTheShelves) {
  Enter(4, 3);
  Moving(3);
  const glm::vec2 point = game->PointOf(front[0]);
  testing_support::PressAt(point);
  testing_support::MoveTo(point + glm::vec2(60, 60));
  game->Seconds(0.5);
  // A held product is lifted by about 2. If the guide still set its depth, it would fall back
  // towards the shelf.
  EXPECT_GT(Depth(front[0]), rest[0] + 1.5f);
}

TEST_F(IdleGuide, WithoutAMergeableKindTheUnlockedHintPulses) {
  Enter(4, 2);
  // Two of a kind can't be merged, so the icon, marked -1, moves instead of goods.
  EXPECT_EQ(Moving(3), std::set{-1});
}

TEST_F(IdleGuide, ALockedHintIsNotPointedAt) {
  Enter(2, 2);
  EXPECT_EQ(Moving(4), nothing);
}

TEST_F(IdleGuide, ExperiencedPlayersAreLeftAlone) {
  Enter(4, 3);
  // The current level, 4, lies above this limit, so the guide stays off.
  EditConfig<GuideConst>().ShowGuideTipLevel = 3;
  EXPECT_EQ(Moving(4), nothing);
}

TEST_F(IdleGuide, TheCountStopsWhileADialogIsOpenAndGoesOnAfterIt) {
  Enter(4, 3);
  EXPECT_EQ(Moving(1.5), nothing);
  auto* dialog = shell::SceneMgr::AddTopNode<LevelStartDialog>(LevelStartDialog::kPath);
  EXPECT_EQ(Moving(5), nothing);
  dialog->Close();
  // One more second is enough only because the time before the dialog still counts; a restarted
  // countdown would need three.
  EXPECT_EQ(Moving(1).size(), 3u);
}

}  // namespace
}  // namespace play
