/*
 * Checks the flight of a collected gold block, first as the curve one animation gives for a timer
 * value, then as the layer that runs several flights and recycles their icons.
 */
#include "activities/goldblock/gold_block_collect_layer.h"

#include <gmock/gmock.h>

#include <cmath>

#include "engine/engine.h"
#include "support/headless_engine.h"

namespace activities {
namespace {

TEST(GoldBlockFlight, StartsAndEndsOnTheLineAndBulgesBetween) {
  GoldBlockCollectLayer::GoldBlockAnumation flight{
      .StartPosition = {0, 0}, .EndPosition = {100, 0}, .Offset = {0, 60}, .PathMagnification = 1, .Duration = 1};
  EXPECT_FLOAT_EQ(flight.Position().y, 0);
  float most = 0;
  for (int i = 1; i < 10; ++i) {
    flight.timer = i / 10.f;
    // Samples the curve from 0.1 to 0.9, so the peak may lie anywhere between the ends but not
    // above the offset of 60.
    most = std::max(most, flight.Position().y);
  }
  EXPECT_GT(most, 10);
  EXPECT_LE(most, 60);
  flight.timer = 1;
  EXPECT_NEAR(flight.Position().x, 100, 1e-3);
  EXPECT_NEAR(flight.Position().y, 0, 1e-3);
}

TEST(GoldBlockFlight, LandedIconsGoBackToThePoolAfterTheirTrail) {
  testing_support::HeadlessEngine app;
  engine::SceneObject* layer = app->CreateObject("GoldBlockLayer");
  layer->MakeRect();
  auto* flights = layer->AddComponent<GoldBlockCollectLayer>();
  flights->AddAnimation({0, 0}, {100, 0}, {0, 40}, 1);
  flights->AddAnimation({0, 0}, {100, 0}, {0, 40}, 1);
  app.Seconds(0.5);
  EXPECT_EQ(flights->Animations().size(), 2u);
  app.Seconds(1);
  EXPECT_TRUE(flights->Animations().empty());
  EXPECT_EQ(flights->IdleCount(), 2u);
  flights->AddAnimation({0, 0}, {100, 0}, {0, 40}, 1);
  // Both finished flights left an icon idle; the third takes one of them, so the count falls from
  // 2 to 1.
  EXPECT_EQ(flights->IdleCount(), 1u) << "a pooled icon flies again";
}

}  // namespace
}  // namespace activities
