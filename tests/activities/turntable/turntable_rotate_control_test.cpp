/*
 * Turns a wheel by hand-fed time steps and checks that it stops on the sector asked for. Rotate
 * sets the target, Advance moves toward it until the state is Standby, and callbacks report the
 * sectors passed and the final one.
 */
#include "activities/turntable/turntable_rotate_control.h"

#include <gmock/gmock.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/engine.h"
#include "engine/scene_object.h"
#include "support/headless_engine.h"

namespace activities {
namespace {

TEST(TurntableRotation, EverySectorAtBothJitterLimitsStopsUnderThePointer) {
  testing_support::HeadlessEngine app;
  engine::SceneObject* wheel = app->CreateObject("Wheel");
  auto* control = wheel->AddComponent<TurntableRotateControl>();
  control->rotateNode = app->CreateObject("Rotate", wheel);
  control->Rotate(3, control->JitterLimit());
  // Sector 3 lies at 60 x 2 = 120, less 20 full turns of 360, plus the jitter of 26: -7054 in all.
  EXPECT_FLOAT_EQ(control->EndAngle(), 120 - 7200 + 26);
  for (int area = 1; area <= 6; ++area) {
    for (const float jitter : {-control->JitterLimit(), control->JitterLimit()}) {
      int stopped = 0, entered = 0;
      control->AddEnterAreaCallback([&](int) { ++entered; });
      control->AddCompletedCallback(true, [&](bool isAd, int areaId) {
        EXPECT_TRUE(isAd);
        stopped = areaId;
      });
      control->Rotate(area, jitter);
      // Gives up after 20 seconds of steps; `stopped` would then still be 0 and fail below.
      for (int frame = 0; frame < 60 * 20 && control->CurrentState() != TurntableRotateControl::State::Standby;
           ++frame)
        control->Advance(1 / 60.f);
      ASSERT_EQ(stopped, area) << "jitter " << jitter;
      // More than six entries means the wheel passed more than one full turn.
      EXPECT_GT(entered, 6);
      // The won cell, turned by -60 x (area - 1) on the wheel, stands within its sector of the pointer at 0.
      const float cell = std::remainder(control->CurrentAngle() - 60.f * static_cast<float>(area - 1), 360.f);
      EXPECT_LT(std::abs(cell), 30.f) << "sector " << area << " jitter " << jitter;
      const float node = glm::degrees(glm::eulerAngles(control->rotateNode->GetTransform().LocalRotation()).z);
      // Angles read back from a quaternion are wrapped, so both are compared modulo 360.
      EXPECT_NEAR(std::remainder(node - control->CurrentAngle(), 360.f), 0, 1e-2);
    }
  }
}

}  // namespace
}  // namespace activities
