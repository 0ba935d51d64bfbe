#pragma once
// Flies stars along swinging paths to the star counter and writes the level's count as each lands.
#include <glm/vec2.hpp>
#include <vector>

#include "engine/resources.h"
#include "engine/tween/ease.h"
#include "engine/ui/ui_component.h"

namespace engine {
class Text;
}

namespace play {

class StarCollectLayer final : public engine::UiComponent {
 public:
  static constexpr float kDefaultDuration = -1;

  // One flight, in the layer's local space.
  struct StarAnimation {
    engine::SceneObject* Star = nullptr;
    glm::vec2 StartPosition{0.f};
    glm::vec2 EndPosition{0.f};
    glm::vec2 Offset{0.f};  // of the sideways swing, which fades out towards the end
    float Duration = 0;
    int StarCount = 0;
    engine::Ease Curve = engine::Ease::Linear;
    int PathMagnification = 1;  // half-waves of the swing
    float currentTimer = 0;

    glm::vec2 Position() const;
    // Moves the star; true when it has landed.
    bool Update(float deltaTime);
  };

  StarCollectLayer(engine::Text* starCount, engine::Template starTemplate, engine::Ease animationCurve,
                   float animationDuration = 0.3f);

  // A negative duration is the layer's own; each flight's varies by up to a fifth.
  void AddStar(glm::vec2 start, glm::vec2 end, glm::vec2 offset, int starCount, int pathMagnification,
               float duration = kDefaultDuration);
  const std::vector<StarAnimation>& Animations() const { return animations_; }
  // Writes the running level's stars to the counter.
  void ShowStarCount();

  void OnFrame() override;
  void OnDeactivated() override;

 private:
  engine::SceneObject* GetStar();
  void Recycle(engine::SceneObject* star);

  engine::Text* starCount_;
  engine::Template starTemplate_;
  engine::Ease animationCurve_;
  float animationDuration_;
  std::vector<engine::SceneObject*> starPool_;
  std::vector<StarAnimation> animations_;
};

}  // namespace play
