/*
 * Keeps a list of star flights and a pool of idle star objects. AddStar takes a star from the
 * pool, or makes one, and queues a flight; OnFrame advances the flights and, as each lands,
 * refreshes the counter and returns its star. Deactivating the layer cuts the remaining flights
 * short and pools their stars too.
 */
#include "play/hud/star_collect_layer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/engine.h"
#include "engine/ui/text.h"
#include "play/flow/game_manager.h"

namespace play {
namespace {

// Room reserved up front, not a limit; both vectors grow beyond it.
constexpr std::size_t kInitialCapacity = 6;
constexpr float kDurationSpread = 0.2f;

}  // namespace

glm::vec2 StarCollectLayer::StarAnimation::Position() const {
  // With a zero duration the comparison fails and progress is 1, so nothing is divided by zero.
  const float e = engine::Evaluate(Curve, currentTimer < Duration ? currentTimer / Duration : 1);
  // The swing is zero at both ends. With a linear curve and a magnification of 1, halfway gives
  // 0.5 * sin(pi / 2) = 0.5: the star is half of Offset away from the midpoint.
  const float swing = (1 - e) * std::sin(e * static_cast<float>(PathMagnification) * std::numbers::pi_v<float>);
  return glm::mix(StartPosition, EndPosition, std::clamp(e, 0.f, 1.f)) + Offset * swing;
}

bool StarCollectLayer::StarAnimation::Update(float deltaTime) {
  currentTimer += deltaTime;
  Star->MakeRect().SetAnchoredPosition(Position());
  return Duration <= currentTimer;
}

StarCollectLayer::StarCollectLayer(engine::Text* starCount, engine::Template starTemplate, engine::Ease animationCurve,
                                   float animationDuration)
    : starCount_(starCount),
      starTemplate_(std::move(starTemplate)),
      animationCurve_(animationCurve),
      animationDuration_(animationDuration) {
  starPool_.reserve(kInitialCapacity);
  animations_.reserve(kInitialCapacity);
}

void StarCollectLayer::AddStar(glm::vec2 start, glm::vec2 end, glm::vec2 offset, int starCount, int pathMagnification,
                               float duration) {
  engine::Random& random = Owner().SharedRandom();
  if (duration < 0) duration = animationDuration_;
  // Up to 20% either way, so stars launched together do not land together.
  duration *= 1 + random.Range(-kDurationSpread, kDurationSpread);

  engine::SceneObject* star = GetStar();
  star->MakeRect().SetAnchoredPosition(start);
  const glm::quat turn = glm::angleAxis(glm::radians(random.Range(0.f, 180.f)), glm::vec3(0, 0, 1));
  // A pooled star keeps its last rotation and the new turn is added to it; normalizing stops
  // rounding errors from building up over reuses.
  star->GetTransform().SetLocalRotation(glm::normalize(star->GetTransform().LocalRotation() * turn));
  animations_.push_back({star, start, end, offset, duration, starCount, animationCurve_, pathMagnification});
}

// Writes the game manager's total rather than adding up flights, so the order of landing does not
// matter.
void StarCollectLayer::ShowStarCount() { starCount_->SetText(std::to_string(GameManager::Instance().StarCount())); }

void StarCollectLayer::OnFrame() {
  const auto deltaTime = static_cast<float>(Owner().Time().deltaTime);
  for (auto flight = animations_.begin(); flight != animations_.end();) {
    if (!flight->Update(deltaTime)) {
      ++flight;
      continue;
    }
    ShowStarCount();
    Recycle(flight->Star);
    // erase returns the next flight, so this branch must not advance the iterator itself.
    flight = animations_.erase(flight);
  }
}

void StarCollectLayer::OnDeactivated() {
  for (const StarAnimation& flight : animations_) Recycle(flight.Star);
  animations_.clear();
}

engine::SceneObject* StarCollectLayer::GetStar() {
  if (starPool_.empty()) return starTemplate_.Instantiate(&Object());
  engine::SceneObject* star = starPool_.back();
  starPool_.pop_back();
  star->SetActive(true);
  return star;
}

void StarCollectLayer::Recycle(engine::SceneObject* star) {
  star->SetActive(false);
  starPool_.push_back(star);
}

}  // namespace play
