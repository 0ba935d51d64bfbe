#pragma once
// The level's stages as a row of segments: the current one is wide and fills as its goods are merged.
#include <vector>

#include "engine/resources.h"
#include "engine/tween/tween.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_component.h"

namespace engine {
class Animator;
class Image;
class SkeletonFigure;
class Text;
}  // namespace engine
namespace puzzle {
class Game;
}

namespace play {

class GameStageProgress final : public engine::UiComponent {
 public:
  // The children of a segment.
  static constexpr const char* kProgressImage = "ImageProgress";
  static constexpr const char* kCompleteImage = "ImageComplete";

  struct Style {
    engine::SpritePtr sprite;
    float width;  // of the current segment
  };
  struct Parts {
    std::vector<Style> styles;  // by the level's stage count; the last serves longer levels
    float defaultWidth;         // the side of every other segment
    engine::Template segment;
    engine::SceneObject* segmentRoot;
    engine::SkeletonFigure* stagePassFigure;
    engine::Text* text;
  };

  explicit GameStageProgress(Parts parts) : parts_(std::move(parts)) {}

  void ResetStageProgress(const puzzle::Game& game);
  void UpdateProductProgress(const puzzle::Game& game, bool animate);
  void OnLevelStagePass(const puzzle::Game& game, int currentStage);

  void OnLateFrame() override;

 private:
  void ResetCurrenProgressUI(int index);
  engine::Image* ProgressImage(int index) const;

  Parts parts_;
  std::vector<engine::SceneObject*> segments_;
  int current_ = -1;
  float currentWidth_ = 0;
  engine::Tween fillTween_;
};

// Flashes a finished segment.
class StageProgressComplete final : public engine::Component {
 public:
  explicit StageProgressComplete(engine::Animator* completeImageAnimator) : animator_(completeImageAnimator) {}

  void OnStageProgressLight();

 private:
  engine::Animator* animator_;
};

}  // namespace play
