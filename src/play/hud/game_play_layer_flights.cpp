// What flies from the board and the clock to the HUD's counters.
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/text/format.h"
#include "foundation/time/time_manager.h"
#include "play/flow/game_manager.h"
#include "play/hud/game_play_layer.h"
#include "play/hud/star_collect_layer.h"
#include "play/ports/activities_port.h"
#include "play/screen_points.h"
#include "puzzle/model/game.h"
#include "shell/audio/audio_mgr.h"

namespace play {
namespace {

// Limits of the sideways swing, in the star layer's local units.
constexpr int kLeastSwing = 40;
constexpr int kMostSwing = 80;
constexpr float kCountDownTime = 0.5f;
constexpr float kGoldBlockFlightTime = 1;

// Normalizing a vector of almost no length would divide by about zero; this returns zero instead,
// so a flight that starts on its target simply has no swing.
glm::vec2 Direction(glm::vec2 v) { return glm::length(v) > 1e-5f ? glm::normalize(v) : glm::vec2(0); }

}  // namespace

// The star layer covers the HUD, so the two share their local space.
glm::vec2 GamePlayLayer::SceneToLayer(const glm::vec3& world) const {
  return WorldToLocalPoint(nodes_.starCollectLayer->Object(), world);
}

// For HUD nodes, whose world position is taken as a screen point; points on the board go through
// SceneToLayer instead.
glm::vec2 GamePlayLayer::NodeToLayer(const engine::SceneObject& node) const {
  return nodes_.starCollectLayer->RT().ScreenToLocal(node.GetTransform().WorldPosition());
}

// Turns the path a quarter and scales it to a random length: for a path of (100, 0) and a draw of
// 60 the swing is (0, 60). The side is fixed relative to the path; only the size varies.
glm::vec2 GamePlayLayer::RandomSwing(glm::vec2 start, glm::vec2 target) const {
  const glm::vec2 path = target - start;
  return Direction({-path.y, path.x}) * Owner().SharedRandom().Range(float{kLeastSwing}, float{kMostSwing});
}

void GamePlayLayer::OnProductMergedShowStar(const glm::vec3& world) {
  const puzzle::Game* game = GameManager::Instance().Game();
  // Views can also be destroyed while there is no level or the screen is hidden, and then no star
  // flies.
  if (!game || !Object().ActiveInTree()) return;
  const glm::vec2 start = SceneToLayer(world);
  const glm::vec2 target = NodeToLayer(nodes_.starIcon->Object());
  nodes_.starCollectLayer->AddStar(start, target, RandomSwing(start, target), game->ComboCount(), 2);
}

void GamePlayLayer::OnWinGameShowTimeStar(int starCount, int count, float leftTime) {
  shell::AudioMgr::I().PauseMusic();
  shell::AudioMgr::I().PlaySound("victory_firework");
  // The handle is kept for OnDeactivated to stop. With the screen hidden the sounds still change,
  // but no countdown starts.
  if (Object().ActiveInTree()) countDown_ = StartRoutine(ChangeLeftTimeToZero(starCount, count, leftTime));
}

engine::Routine GamePlayLayer::ChangeLeftTimeToZero(int starCount, int count, float leftTime) {
  const glm::vec2 start = NodeToLayer(nodes_.timerText->Object());
  const glm::vec2 target = NodeToLayer(nodes_.starIcon->Object());
  // Drawn once before the loop, so all stars of this countdown share one curve, unlike merge
  // stars, which each draw their own.
  const glm::vec2 offset = Direction(glm::reflect(target - start, glm::vec2(1, 1))) *
                           static_cast<float>(Owner().SharedRandom().Range(kLeastSwing, kMostSwing));
  float elapsed = 0;
  // Time ends the loop, not the count: at most one star starts per frame, about 30 in the half
  // second at 60 frames per second.
  for (int created = 0; elapsed < kCountDownTime; ++created) {
    if (created < count) nodes_.starCollectLayer->AddStar(start, target, offset, starCount, 1, kCountDownTime);
    elapsed += static_cast<float>(Owner().Time().deltaTime);
    // Runs evenly to zero: 30 s left reads "0:15" after 0.25 s. The last step may overshoot below
    // zero, which ClockText clamps to "0:00".
    nodes_.timerText->SetText(ClockText(leftTime - leftTime * elapsed / kCountDownTime));
    co_await engine::EndOfFrame{};
  }
}

void GamePlayLayer::OnGoldProductCollected(const glm::vec3& world) {
  const glm::vec2 start = SceneToLayer(world);
  const glm::vec2 target = NodeToLayer(*nodes_.goldBlockEndPosition);
  engine::Service<ActivitiesPort>().AddGoldBlockAnimation(*nodes_.goldBlockCollectLayer, start, target,
                                                          RandomSwing(start, target), 1);
  // The number changes at once, while the counter's animation waits for the flight time.
  UpdateGoldBlockCount();
  foundation::TimeManager::Instance().SetupAlert(kGoldBlockFlightTime, this,
                                                 [this] { nodes_.goldBlockAnimation->Play("goldblock_ani"); });
}

void GamePlayLayer::UpdateGoldBlockCount() {
  ActivitiesPort& activities = engine::Service<ActivitiesPort>();
  const int total = activities.GoldBlockTotalCount();
  // A level without gold blocks, with a total of 0, hides the counter together with its parent.
  nodes_.goldBlockCount->Object().Parent()->SetActive(total > 0);
  nodes_.goldBlockCount->SetText(foundation::Format("{0}/{1}", activities.GoldBlockCollectCount(), total));
}

}  // namespace play
