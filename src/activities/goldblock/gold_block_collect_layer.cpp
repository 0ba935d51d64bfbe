/*
 * Moves pooled icons along curved paths and plays a landing clip at the end of each flight.
 * AddAnimation takes an icon from the pool and records a flight; OnFrame advances the flights and
 * returns the icons of finished ones. An icon in use belongs to exactly one entry of
 * `animations_`, and an idle one waits inactive in `goldBlockPool_`.
 */
#include "activities/goldblock/gold_block_collect_layer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "shell/kit/kit.h"

namespace activities {
namespace {

namespace kit = shell::kit;
constexpr std::size_t kInitialCapacity = 6;

// The landing clip ends at scale 0 after 0.3, the same as the layer's trail time, so the icon has
// shrunk away by the time it is recycled.
void BuildIcon(engine::SceneObject& node) {
  kit::Picture(node, "Glow", kit::Icon::Glow, {0, 0, 96, 96}, kit::kGold.WithAlpha(0.6f));
  kit::Picture(node, "Icon", kit::Icon::Coins, {0, 0, 56, 56}, kit::kGold);
  node.AddComponent<engine::Animator>()->AddState(
      engine::AnimationClip(GoldBlockCollectLayer::kLandAnimation)
          .Animate("", engine::Animated::Scale, {{0, 1}, {0.1f, 1.3f}, {0.3f, 0.f}}));
}

}  // namespace

glm::vec2 GoldBlockCollectLayer::GoldBlockAnumation::Position() const {
  // A duration of zero counts as arrived, which avoids a division by zero.
  const float a = engine::Evaluate(Curve, Duration > 0 ? std::min(timer / Duration, 1.f) : 1.f);
  // The bulge is zero at both ends. With a magnification of 1, halfway gives 0.5 * sin(pi / 2) =
  // 0.5 of `Offset`; with 2, the path swings to the other side in its second half.
  const float bulge = (1 - a) * std::sin(a * static_cast<float>(PathMagnification) * std::numbers::pi_v<float>);
  return StartPosition + (EndPosition - StartPosition) * std::clamp(a, 0.f, 1.f) + Offset * bulge;
}

bool GoldBlockCollectLayer::GoldBlockAnumation::Update(float deltaTime) {
  timer += deltaTime;
  GoldBlock->MakeRect().SetAnchoredPosition(Position());
  // The exchange is reached only after landing and lets the clip start once, while Update keeps
  // being called through the trail. With the layer's values a flight ends at 0.8 + 0.3 = 1.1
  // seconds.
  if (timer >= Duration && !std::exchange(playedAnimation, true) && animation) animation->Play(kLandAnimation);
  return timer >= Duration + TrailDisAppearTime;
}

GoldBlockCollectLayer::GoldBlockCollectLayer() : starTemplate_("GoldBlock", BuildIcon) {
  goldBlockPool_.reserve(kInitialCapacity);
  animations_.reserve(kInitialCapacity);
}

void GoldBlockCollectLayer::AddAnimation(glm::vec2 startPosition, glm::vec2 endPosition, glm::vec2 offset,
                                         int pathMagnification) {
  engine::SceneObject* icon = GetGoldBlock();
  // A reused icon comes back at the scale 0 its landing clip left, so it would be invisible
  // without this reset.
  icon->GetTransform().SetLocalScale(glm::vec3(1.f));
  icon->MakeRect().SetAnchoredPosition(startPosition);
  GoldBlockAnumation flight{.GoldBlock = icon,
                            .StartPosition = startPosition,
                            .EndPosition = endPosition,
                            .Offset = offset,
                            .Curve = animationCurve_,
                            .PathMagnification = pathMagnification,
                            .Duration = animationDuration_,
                            .TrailDisAppearTime = trailDisAppearTime_};
  flight.animation = icon->GetComponent<engine::Animator>();
  animations_.push_back(flight);
}

void GoldBlockCollectLayer::OnFrame() {
  const auto deltaTime = static_cast<float>(Owner().Time().deltaTime);
  for (std::size_t i = 0; i < animations_.size();) {
    if (!animations_[i].Update(deltaTime)) {
      ++i;
      continue;
    }
    // Recycle comes first because erase overwrites this entry. The index then stays put, since the
    // next flight has moved into it.
    Recycle(animations_[i].GoldBlock);
    animations_.erase(animations_.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

// Flights cut short give their icons back here, so none resumes when the layer is shown again.
void GoldBlockCollectLayer::OnDeactivated() {
  for (const GoldBlockAnumation& flight : animations_) Recycle(flight.GoldBlock);
  animations_.clear();
}

engine::SceneObject* GoldBlockCollectLayer::GetGoldBlock() {
  engine::SceneObject* icon = nullptr;
  if (goldBlockPool_.empty()) {
    icon = starTemplate_.Instantiate(&Object());
  } else {
    icon = goldBlockPool_.back();
    goldBlockPool_.pop_back();
  }
  icon->SetActive(true);
  return icon;
}

// Call it once per flight: an icon pushed twice would be handed to two flights at the same time.
void GoldBlockCollectLayer::Recycle(engine::SceneObject* icon) {
  if (!icon) return;
  icon->SetActive(false);
  goldBlockPool_.push_back(icon);
}

}  // namespace activities
