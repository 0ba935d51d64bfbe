/*
 * Steps a headless game by chosen amounts of time and checks where tweens have moved a node and
 * which callbacks have run. Callbacks made by Note append to a shared list, so a single comparison
 * covers their order, their number and the absence of others. Frame lengths are often picked to
 * skip past several events at once, since results must not depend on the frame rate.
 */
#include <gmock/gmock.h>

#include "engine/tween/tweens.h"
#include "support/headless_engine.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class Tweens : public ::testing::Test {
 protected:
  void Step(double seconds) { game->Step(seconds); }
  glm::vec3 Position() const { return node->GetTransform().LocalPosition(); }
  // The callback writes to the fixture's list through this, so it must not run after the test has
  // ended.
  Tween::Callback Note(std::string what) {
    return [this, what] { notes.push_back(what); };
  }

  testing_support::HeadlessEngine game;
  SceneObject* node = game->CreateObject("node");
  std::vector<std::string> notes;
};

TEST(Eases, MatchTheirCurves) {
  // Worked values: the default ease gives 1 - 0.5 * 0.5 = 0.75, OutSine at a third is the sine of
  // 30 degrees, and OutBack passes 1 before it settles.
  const std::tuple<Ease, float, float> cases[] = {
      {Ease::Linear, .25f, .25f},     {kDefaultEase, .5f, .75f},     {Ease::InQuad, .5f, .25f},
      {Ease::InOutQuad, .75f, .875f}, {Ease::OutSine, 1 / 3.f, .5f}, {Ease::InOutSine, .5f, .5f},
      {Ease::OutCubic, .5f, .875f},   {Ease::OutBack, .5f, 1.0877f}, {Ease::InBounce, 1, 1}};
  for (const auto& [ease, t, expected] : cases)
    EXPECT_NEAR(Evaluate(ease, t), expected, 1e-3) << static_cast<int>(ease);
}

TEST_F(Tweens, StartValueIsReadAfterTheDelayAndTheEndIsExact) {
  const Tween move = tween::LocalMoveX(node, 10, 1).SetDelay(1).OnComplete(Note("done"));
  Step(0.5);
  node->GetTransform().SetLocalPosition({2, 7, 0});
  // At 1.5 seconds the move is half done. It starts from the 2 set during the delay: 2 + 8 * 0.75
  // = 8.
  Step(1);
  EXPECT_FLOAT_EQ(Position().x, 8);
  // The first step overshoots the end by far, and the second would reveal a repeated callback.
  Step(5);
  Step(1);
  EXPECT_EQ(Position(), glm::vec3(10, 7, 0));
  EXPECT_THAT(notes, ElementsAre("done"));
  EXPECT_FALSE(move.IsActive());
}

TEST_F(Tweens, OnlyUnscaledOnesRunWhileTimeIsStopped) {
  int scaled = 0, unscaled = 0;
  tween::Value(0, 100, 1, [&](int v) { scaled = v; });
  tween::Value(0, 100, 1, [&](int v) { unscaled = v; }).SetUnscaled();
  game->SetTimeScale(0);
  Step(0.5);
  EXPECT_EQ(scaled, 0);
  // Half the duration with the default ease gives 75, not 50.
  EXPECT_EQ(unscaled, 75);
}

TEST_F(Tweens, SequenceKeepsItsOrderWhateverTheFrameLength) {
  for (const int frames : {1, 7, 180}) {
    notes.clear();
    node->GetTransform().SetLocalPosition({});
    // Timeline in seconds: x runs from 0 to 1 and y from 0 to 2, the pause lasts until 2.5, and
    // the last move ends at 3. Join starts y together with x, and what follows waits for the
    // longer one. With one frame everything falls into a single step.
    tween::MakeSequence()
        .AppendCallback(Note("first"))
        .Append(tween::LocalMoveX(node, 4, 1).OnComplete(Note("x")))
        .Join(tween::LocalMoveY(node, 2, 2).OnComplete(Note("y")))
        .AppendInterval(0.5)
        .AppendCallback(Note("rested"))
        .Append(tween::LocalMoveX(node, -1, 0.5))
        .OnComplete(Note("done"));
    game.Frames(frames, 3.0 / frames);
    EXPECT_THAT(notes, ElementsAre("first", "x", "y", "rested", "done")) << frames;
    EXPECT_EQ(Position(), glm::vec3(-1, 2, 0));
  }
}

TEST_F(Tweens, LoopsRestartOrRunBack) {
  for (const auto& [type, expected] : {std::pair{LoopType::Restart, 2.f}, {LoopType::Yoyo, 12.f}}) {
    node->GetTransform().SetLocalPosition({});
    const Tween loop = tween::MakeSequence()
                           .Append(tween::LocalMoveX(node, 4, 1).SetEase(Ease::Linear))
                           .Append(tween::LocalMoveX(node, 20, 1).SetEase(Ease::Linear))
                           .SetLoops(-1, type);
    // After 2.5 seconds the second pass is half a second old. Restart is on its way from 0 to 4
    // and stands at 2; Yoyo runs back from 20 and stands at 12. Two seconds later both are half a
    // second into a forward pass.
    game.Frames(10, 0.25);
    EXPECT_FLOAT_EQ(Position().x, expected);
    game.Frames(8, 0.25);
    EXPECT_FLOAT_EQ(Position().x, 2);
    loop.Kill(true);
    EXPECT_FALSE(loop.IsActive());
  }
}

TEST_F(Tweens, CallbacksOfALoopingSequenceRunOncePerLoop) {
  tween::MakeSequence().AppendCallback(Note("a")).AppendInterval(1).AppendCallback(Note("b")).SetLoops(2);
  // The fourth frame goes from 0.9 to 1.2, so it has to run the first loop's "b" and then the
  // second loop's "a".
  game.Frames(10, 0.3);
  EXPECT_THAT(notes, ElementsAre("a", "b", "a", "b"));
}

TEST_F(Tweens, KillByIdCompletesOnlyWhenAsked) {
  tween::LocalMoveX(node, 5, 1).SetId("x").OnComplete(Note("x"));
  tween::LocalMoveY(node, 5, 1).SetId("y").OnComplete(Note("y"));
  EXPECT_EQ(tween::Kill("x"), 1);
  EXPECT_EQ(tween::Kill("y", true), 1);
  // Time beyond both durations shows that neither tween goes on after being killed.
  Step(2);
  EXPECT_EQ(Position(), glm::vec3(0, 5, 0));
  EXPECT_THAT(notes, ElementsAre("y"));
}

TEST_F(Tweens, NothingRunsOnceTheTargetIsDestroyed) {
  tween::Scale(node, 2.f, 1).OnComplete(Note("scale")).OnKill(Note("kill"));
  tween::DelayedCall(1, Note("call"), node);
  tween::MakeSequence()
      .Append(tween::LocalMoveX(node, 1, 0.1))
      .AppendCallback([&] { game->DestroyImmediate(node); })
      .AppendCallback(Note("sequence"));
  game.Frames(8, 0.25);
  EXPECT_THAT(notes, ElementsAre());
}

TEST_F(Tweens, ACallbackMayKillAndStartTweens) {
  tween::DelayedCall(
      0.1,
      [&] {
        // Completes the nine-second call at once, while tweens are being updated. The call started
        // after it has no delay but still waits for the next frame.
        tween::Kill(node, true);
        tween::DelayedCall(0, Note("next frame"));
      },
      node);
  tween::DelayedCall(9, Note("completed"), node);
  Step(1);
  EXPECT_THAT(notes, ElementsAre("completed"));
  Step(1);
  EXPECT_THAT(notes, ElementsAre("completed", "next frame"));
}

}  // namespace
}  // namespace engine
