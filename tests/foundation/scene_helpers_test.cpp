/*
 * Checks the scene helpers: curves and tweens, effect durations, and components that stop, turn or
 * scale a node. The fixture supplies a parent with one child node, and time passes only when a
 * test steps the engine. Where a moment matters, a test looks just before and just after it.
 */
#include <gmock/gmock.h>

#include "clock_fixture.h"
#include "engine/ui/text.h"
#include "foundation/scene/auto_rotate.h"
#include "foundation/scene/auto_scale.h"
#include "foundation/scene/m_bezier.h"
#include "foundation/scene/particle_system_control.h"
#include "foundation/scene/particle_system_extend.h"
#include "foundation/scene/tween_extend.h"

namespace foundation {
namespace {

using engine::ParticleSettings;
using engine::ParticleSystem;
using glm::vec3;
using testing::ElementsAre;

class SceneHelpers : public ClockFixture {
 protected:
  // The three members build on each other, so their order matters: the node is a child of the
  // parent and the transform belongs to the node.
  engine::SceneObject* parent = engine->CreateObject("parent");
  engine::SceneObject* node = parent->AddChild("node");
  engine::Transform& transform = node->GetTransform();
};

TEST(Bezier, TracesFromStartToEndWithRelativeControls) {
  // The control point is relative to the start, the end is not: the control lies at (2, 2, 0), so
  // the middle is 0.25 * 1 + 0.5 * 2 + 0.25 * 3 = 2 in x and 0.5 * 2 = 1 in y.
  EXPECT_THAT(MBezier::CreatorBy({1, 0, 0}, {1, 2, 0}, {3, 0, 0}, 2),
              ElementsAre(vec3(1, 0, 0), vec3(2, 1, 0), vec3(3, 0, 0)));
  // Zero segments still give the start and the end.
  EXPECT_THAT(MBezier::Creator(vec3(1), vec3(2), vec3(3), vec3(4), 0), ElementsAre(vec3(1), vec3(4)));
}

TEST_F(SceneHelpers, CurvedMovesRunInLocalOrWorldSpace) {
  parent->GetTransform().SetLocalPosition({10, 0, 0});
  TweenExtend::DOLocalBezier(node, 1, {0, 0, 0}, {0, 4, 0}, {2, 4, 0}, {2, 0, 0}).SetEase(engine::Ease::Linear);
  engine->Step(0.5);
  // Half way, the inner points weigh 0.375 each and the outer ones 0.125: x is 0.375 * 2 + 0.125 *
  // 2 = 1 and y is 0.375 * 8 = 3. The parent's offset plays no part.
  EXPECT_EQ(transform.LocalPosition(), vec3(1, 3, 0));
  // Lets the first move finish, so that it does not pull at the node during the next one.
  engine->Step(0.6);

  std::vector<int> carried;
  TweenExtend::DOLocalBezierWorldPosition(node, 1, vec3(0), vec3(9), {3, 0, 0}, {7, 8},
                                          [&](auto*, const auto& values) { carried = values; });
  engine->Step(1.1);
  // The target is x = 3 in the world; under a parent at x = 10 that is -7 locally.
  EXPECT_EQ(transform.LocalPosition(), vec3(-7, 0, 0));
  EXPECT_THAT(carried, ElementsAre(7, 8));
  EXPECT_FALSE(TweenExtend::DOBezier(node, 1, {vec3(0), vec3(1)}).IsActive());
}

TEST_F(SceneHelpers, TheCounterWritesEachValueOnce) {
  auto* text = node->AddComponent<engine::Text>();
  std::string written;
  // The callback's result becomes the label's text. As it gathers all values so far, a value
  // reported on two frames would show up as a repeated digit.
  TweenExtend::DOCounter(text, 0, 3, 1, [&](int value) { return written += std::to_string(value); });
  engine.Seconds(1.1);
  EXPECT_EQ(text->GetText(), "0123");
}

TEST_F(SceneHelpers, ADelayedCallEndsWithItsTarget) {
  int calls = 0;
  // The calls add 1 and 10, so the sum tells which of them ran.
  TweenExtend::DelayCall(parent, 1, [&] { calls += 1; });
  TweenExtend::DelayCall(node, 1, [&] { calls += 10; });
  engine->Destroy(node);
  engine.Seconds(1.1);
  EXPECT_EQ(calls, 1);
}

TEST_F(SceneHelpers, EffectDurationsFollowTheSettings) {
  // The burst lasts its delay plus the longest lifetime, 1 + 2 = 3; the steady emitter its delay
  // plus its duration, 1 + 5 = 6. A loop gives -1, and switched-off emission gives 0.
  const std::pair<ParticleSettings, float> cases[] = {
      {{.burst = 1, .duration = 5, .startDelay = 1, .lifetime = {1, 2}}, 3},
      {{.rate = 1, .duration = 5, .startDelay = 1, .lifetime = 2}, 6},
      {{.rate = 1, .loop = true}, -1},
      {{.rate = 1, .emission = false}, 0},
  };
  EXPECT_EQ(ParticleSystemExtend::GetParticleDuration(*node), -1);
  for (const auto& [settings, seconds] : cases)
    EXPECT_EQ(ParticleSystemExtend::GetDuration(*node->AddChild("fx")->AddComponent<ParticleSystem>(settings)),
              seconds);
  // With children included the longest time wins, and the looping child's -1 does not override it.
  // Without them the node has no particle system, which also gives -1.
  EXPECT_EQ(ParticleSystemExtend::GetParticleDuration(*node), 6);
  EXPECT_EQ(ParticleSystemExtend::GetParticleDuration(*node, false), -1);
}

TEST_F(SceneHelpers, AnEffectRemovesItselfWhenItHasRun) {
  // The handle turns false once the object is destroyed, whereas the plain pointer node would
  // dangle.
  const engine::Handle<engine::SceneObject> effect = node;
  node->AddChild("fx")->AddComponent<ParticleSystem>(ParticleSettings{.burst = 1, .lifetime = 1});
  node->AddComponent<ParticleSystemControl>()->bDestroySelf = true;
  engine.Seconds(0.9);
  EXPECT_TRUE(effect);
  engine.Seconds(0.2);
  EXPECT_FALSE(effect);
}

TEST_F(SceneHelpers, AHiddenEffectIsShownUntilItsFirstStopIsDue) {
  node->SetActive(false);
  node->AddComponent<ParticleSystem>(ParticleSettings{.burst = 1, .lifetime = 1});
  auto* effect = node->AddComponent<ParticleSystemStop>();
  effect->Play(vec3(1));
  engine.Seconds(1.4);
  EXPECT_TRUE(node->ActiveSelf());
  // The second call moves the effect but does not postpone the stop set by the first: 1.6 seconds
  // after the first Play the node is hidden, though only 0.2 have passed since the second.
  effect->Play(vec3(2));
  engine.Seconds(0.2);
  EXPECT_FALSE(node->ActiveSelf());
  EXPECT_EQ(transform.WorldPosition(), vec3(2));
}

TEST_F(SceneHelpers, NodesTurnAndCoverTheirReference) {
  node->AddComponent<AutoRotate>();
  node->MakeRect().SetSizeDelta({100, 200});
  parent->MakeRect().SetSizeDelta({300, 300});
  node->AddComponent<AutoScale>()->screenRectTransform = parent;
  engine.Frames(9, 0.1);
  // The turn is built up over nine frames, so it is compared with a tolerance.
  EXPECT_LT(glm::distance(transform.Forward(), vec3(-1, 0, 0)), 1e-4);
  // The ratios are 300 / 100 = 3 and 300 / 200 = 1.5. The larger one is used for both axes so that
  // the whole reference is covered, and z stays 1.
  EXPECT_EQ(transform.LocalScale(), vec3(3, 3, 1));
}

}  // namespace
}  // namespace foundation
