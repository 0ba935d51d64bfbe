#pragma once
// Flies a gold-block icon from each collected gold product to the HUD's counter.
#include <glm/vec2.hpp>
#include <vector>

#include "engine/resources.h"
#include "engine/tween/ease.h"
#include "engine/ui/ui_component.h"

namespace engine {
class Animator;
}

namespace activities {

class GoldBlockCollectLayer final : public engine::UiComponent {
 public:
  static constexpr const char* kLandAnimation = "goldblock_ani_2";

  struct GoldBlockAnumation {
    engine::SceneObject* GoldBlock = nullptr;
    glm::vec2 StartPosition{0.f};
    glm::vec2 EndPosition{0.f};
    glm::vec2 Offset{0.f};
    engine::Ease Curve = engine::Ease::Linear;
    int PathMagnification = 1;
    float Duration = 0;
    float TrailDisAppearTime = 0;
    float timer = 0;
    bool playedAnimation = false;
    engine::Animator* animation = nullptr;

    // Straight from start to end, with a bulge of up to `Offset` between.
    glm::vec2 Position() const;
    // True when the flight is over, trail included.
    bool Update(float deltaTime);
  };

  // The layer's icon, curve, flight time and trail time.
  GoldBlockCollectLayer();

  void AddAnimation(glm::vec2 startPosition, glm::vec2 endPosition, glm::vec2 offset, int pathMagnification);
  const std::vector<GoldBlockAnumation>& Animations() const { return animations_; }
  std::size_t IdleCount() const { return goldBlockPool_.size(); }

  void OnFrame() override;
  void OnDeactivated() override;

 private:
  engine::SceneObject* GetGoldBlock();
  void Recycle(engine::SceneObject* icon);

  engine::Template starTemplate_;
  engine::Ease animationCurve_ = engine::Ease::InSine;
  float animationDuration_ = 0.8f;
  float trailDisAppearTime_ = 0.3f;
  std::vector<engine::SceneObject*> goldBlockPool_;
  std::vector<GoldBlockAnumation> animations_;
};

}  // namespace activities
