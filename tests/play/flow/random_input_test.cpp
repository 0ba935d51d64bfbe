#include <gmock/gmock.h>

#include "data/db.h"
#include "data/records/bag.h"
#include "shell/widgets/m_button.h"
#include "support/level_player.h"
#include "support/log_capture.h"
#include "support/pointer_driver.h"
#include "support/ui_layers.h"

namespace play {
namespace {

using namespace testing_support;
using shell::LayerEnum;

// A restless player: good and careless moves, any button that shows, time-outs, and no waiting for animations.
class RandomInput : public ::testing::TestWithParam<int> {
 protected:
  static void FillBag() {
    for (const char* prop : {"Money", "Hint", "Freeze", "Energy"})
      data::DB::Bag().SetProp(prop, prop[0] == 'M' ? 90000 : 90);
  }

  void Act() {
    const int draw = random.Range(0, 100);
    GameManager& manager = game.Manager();
    const bool inPlay = manager.Playing() && !manager.Pausing();
    if (draw < 55 && inPlay) {
      if (const auto move = game.BestMove())
        Drag(game.PointOf(move->product), game.PointOf(move->target, move->place), 2);
    } else if (draw < 70 && inPlay) {
      Drag(AnyPoint(), AnyPoint(), 2);
    } else if (draw < 78) {
      ClickAt(AnyPoint());
    } else if (draw < 80 && inPlay) {
      game.Model().SetTimer(random.Range(0.f, 1.f));
    } else if (draw < 82 && inPlay) {
      game.LoseOnFullBoard();
    } else if (draw < 92) {
      const auto buttons = shell::LayerManager::Instance().Object().GetComponentsInChildren<shell::MButton>();
      if (!buttons.empty()) Click(&buttons[random.Range(0, static_cast<int>(buttons.size()))]->Object());
    }
    game.Frames(random.Range(0, 4), 0.1);
  }
  glm::vec2 AnyPoint() { return {random.Range(0.f, 720.f), random.Range(200.f, 1100.f)}; }

  // Whatever has happened, the player is offered a way on.
  bool CanGoOn() {
    GameManager& manager = game.Manager();
    // Another home tab leads back through the home tab's button.
    if (!ContentOn(LayerEnum::Popup).empty() || FindNode("LevelButton") || FindNode("HomeTab")) return true;
    return manager.Playing() && !manager.Pausing() && !game.Model().IsEnd() && game.Model().TotalProductCount() > 0;
  }

  engine::Random random{static_cast<uint32_t>(GetParam())};
  LevelGame game{1 + GetParam() % 36, {.preset = FillBag, .seed = static_cast<uint32_t>(GetParam())}};
};

TEST_P(RandomInput, NeverBreaksOrStrandsTheGame) {
  const LogCapture log;
  for (int round = 0; round < 12; ++round) {
    for (int action = 0; action < 40; ++action) Act();
    game.Frames(25, 0.2);
    if (!CanGoOn()) game.Frames(25, 0.2);  // a level may have ended or begun just now
    ASSERT_TRUE(CanGoOn()) << "round " << round;
    if (game.Manager().Playing()) {
      ASSERT_EQ(game.Model().TotalProductCount() % puzzle::kGroupSize, 0) << "round " << round;
    }
  }
  // The round planner reports a board that is dealt again with only a few goods left; a lost level logs its time;
  // the developer console, which a developer build's settings open, refuses its empty inputs.
  EXPECT_THAT(log.Errors(), ::testing::Each(::testing::AnyOf(::testing::HasSubstr("product count not enough"),
                                                             ::testing::HasSubstr(" timeReamingPercent :"),
                                                             ::testing::HasSubstr("输入的数值不正确"))));
}
INSTANTIATE_TEST_SUITE_P(Seeds, RandomInput, ::testing::Values(1, 5, 9, 14, 19, 29, 35, 43));

}  // namespace
}  // namespace play
