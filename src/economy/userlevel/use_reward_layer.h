#pragma once
// The player-level bar of the level screen: fills with each merge, plays the level-up and opens its dialog.
#include <functional>

#include "engine/tween/tween.h"
#include "engine/ui/ui_component.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace economy {

class UseRewardLayer final : public engine::UiComponent {
 public:
  static constexpr float kFillSeconds = 0.2f;
  static constexpr float kDialogDelay = 0.5f;

  struct Nodes {
    engine::Text* currentLevel;
    engine::Text* nextLevel;
    engine::Image* image;
    engine::SceneObject* object;  // the bar, shown while the feature is on
    engine::Animator* levelUpAnimator;
    engine::SceneObject* mask;  // blocks the level while the level-up plays
  };

  explicit UseRewardLayer(const Nodes& nodes) : nodes_(nodes) {}

  void UpdateView();
  void DoAnimation();
  void LevelUp(std::function<void()> action);
  bool IsOpen() const { return open_; }

  // The feature is read on each activation: a reload may have switched it on or off.
  void OnActivated() override;
  void OnDestroyed() override;

 private:
  void SetOpen(bool open);
  float Fill() const;

  Nodes nodes_;
  bool open_ = false;
  engine::Tween fill_;
};

// Fills the level screen's holder, a node over the whole screen, with the bar.
void BuildUseRewardLayer(engine::SceneObject& holder);

}  // namespace economy
