// Rows that show fewer things than they have places for stand centred: the cash packs of the energy box and of the
// prop dialog, and the boosters of each win-streak step, whose amounts are large enough to read and whose "reached"
// glow lies behind them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/db.h"
#include "data/records/booster_info.h"
#include "economy/energy/energy_box.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/services.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "play/ports/prop_offer_port.h"
#include "shell/ui/layer_manager.h"
#include "shell/ui/pop_dialog_manager.h"
#include "store/purchase/iap_manager.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"

namespace economy {
namespace {

using data::DB;
using engine::SceneObject;
using testing_support::FindNode;

glm::vec2 CentreOf(const SceneObject& node) { return node.Rect()->ScreenBounds().Center(); }

// The row's children that show.
std::vector<const SceneObject*> Shown(const SceneObject& row) {
  std::vector<const SceneObject*> shown;
  for (std::size_t i = 0; i < row.ChildCount(); ++i)
    if (row.Child(i)->ActiveSelf()) shown.push_back(row.Child(i));
  return shown;
}

// Middle of the span from the leftmost edge to the rightmost, not the mean of the centres, so
// nodes of unequal width count by the room they cover: edges 100 to 200 and 220 to 400 give 250.
// An empty list would give 0 from the two start values, so the tests assert the count first.
float MiddleX(const std::vector<const SceneObject*>& nodes) {
  float left = 1e9f, right = -1e9f;
  for (const SceneObject* node : nodes) {
    const engine::Rect bounds = node->Rect()->ScreenBounds();
    left = std::min(left, bounds.Min().x);
    right = std::max(right, bounds.Max().x);
  }
  return (left + right) / 2;
}

// Where the graphic stands in the order of drawing, back to front.
std::size_t DrawIndex(const engine::Graphic* graphic) {
  const auto items = engine::Service<engine::UiSystem>().Items();
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].graphic == graphic) return i;
  // The failure is recorded without ending the test, so an index still has to be returned for the
  // caller's comparison.
  ADD_FAILURE() << "not drawn: " << graphic->Object().Name();
  return 0;
}

class Rows : public testing::Test {
 protected:
  // At home with nothing over it.
  Rows() {
    game.RunUntil([] { return store::IAPManager::Instance().IsInitialized(); });
    shell::PopDialogManager::Clear();
    shell::LayerManager::Instance().GetLayerController(shell::LayerEnum::Popup)->CloseAll();
    game.Seconds(1);
  }
  // The preset index of 2 decides which win-streak step counts as reached, and the glow checks
  // below rely on it.
  testing_support::RunningGame game{{.passedLevel = 20, .preset = [] { DB::BoosterInfo().SetCurrentIndex(2); }}};
};

TEST_F(Rows, TheEnergyBoxsTwoPacksStandCentred) {
  OpenEnergyBox(nullptr, nullptr);
  game.Seconds(1);
  const SceneObject* cost = FindNode("GetEnergyBox/Root/Cost");
  ASSERT_TRUE(cost);
  const auto packs = Shown(*cost);
  ASSERT_EQ(packs.size(), 2u) << "the shipped hour and three hours";
  // Measured against the dialog's root and not against the row, so a row that is itself off centre
  // fails as well.
  EXPECT_NEAR(MiddleX(packs), CentreOf(*FindNode("GetEnergyBox/Root")).x, 1);
  EXPECT_LT(CentreOf(*packs[0]).x, CentreOf(*packs[1]).x) << "in table order, left to right";
}

TEST_F(Rows, TheHintDialogsOnePackStandsInTheMiddle) {
  play::PropOfferPort::BuyCallbacks callbacks;
  // The fixture stands at home, so the dialog is told that no level runs beneath it. The other
  // callbacks stay empty, because nothing is bought or closed here.
  callbacks.inLevel = false;
  engine::Service<play::PropOfferPort>().OpenBuyPropDialog(data::PropID::Hint, play::REWARD_PLACE::None, callbacks);
  game.Seconds(1);
  const SceneObject* cost = FindNode("BuyPropDialog/Root/Cost");
  ASSERT_TRUE(cost);
  const auto packs = Shown(*cost);
  ASSERT_EQ(packs.size(), 1u);
  EXPECT_NEAR(CentreOf(*packs[0]).x, CentreOf(*FindNode("BuyPropDialog/Root")).x, 1);
}

TEST_F(Rows, EachWinStreakStepShowsItsBoostersCentredReadableAndInFrontOfTheGlow) {
  ASSERT_TRUE(testing_support::Click("LevelButton"));
  game.RunUntil([] { return FindNode("BoosterBox/Root/Play") != nullptr; });
  game.Seconds(1);
  for (int step = 1; step <= 3; ++step) {
    const SceneObject* node = FindNode("BoosterBox/Root/Victory/Step" + std::to_string(step));
    ASSERT_TRUE(node);
    const SceneObject* row = node->Find("Rewards");
    ASSERT_TRUE(row);
    const auto boosters = Shown(*row);
    ASSERT_EQ(boosters.size(), static_cast<std::size_t>(step)) << "the shipped steps hold 1, 2 and 3";
    EXPECT_NEAR(MiddleX(boosters), CentreOf(*node).x, 1) << "step " << step;
    for (const SceneObject* booster : boosters) {
      const auto* amount = booster->Find("Value")->GetComponent<engine::Text>();
      EXPECT_EQ(amount->GetText(), "x1");
      // The font size alone does not tell what the player sees, since the scales of the parents
      // shrink the letters too: size 40 under a total scale of 0.5 gives 20, which just passes.
      const float height = amount->Layout().fontSize * amount->Object().GetTransform().LossyScale().y;
      EXPECT_GE(height, 20.f) << "step " << step << ": the amount's letters on the screen";
    }
    const SceneObject* glow = node->Find("Reached");
    EXPECT_EQ(glow->ActiveSelf(), step == 2) << "the step reached";
    // The remaining checks need a glow that shows, and here only step 2 has one.
    if (step != 2) continue;
    EXPECT_NEAR(CentreOf(*glow).x, MiddleX(boosters), 1) << "the glow lies behind the boosters";
    for (const SceneObject* booster : boosters)
      EXPECT_LT(DrawIndex(glow->GetComponent<engine::Graphic>()),
                DrawIndex(booster->Find("Icon")->GetComponent<engine::Graphic>()));
  }
}

}  // namespace
}  // namespace economy
