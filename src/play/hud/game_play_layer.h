#pragma once
// The screen of a running level. It only reads the level, and it alone decides whether the level is paused.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "foundation/events/event_subscriber.h"
#include "play/hud/combo_bar.h"
#include "shell/ui/layer_content.h"

namespace engine {
class Animator;
}
namespace puzzle {
class Product;
}
namespace shell {
class MButton;
}

namespace play {

class ComboWordCreate;
class GameStageProgress;
class StarCollectLayer;
class TouchInputReader;

// Whole seconds as "1:05"; never negative.
std::string ClockText(float seconds);

class GamePlayLayer final : public shell::LayerContent {
 public:
  static constexpr const char* kPath = "Prefabs/Scenes/GamePlayLayer";
  // The level line: "Lv.{0}".
  static constexpr const char* kLevelKey = "Language2500";
  static constexpr const char* kStageGuidePath = "Prefabs/UI/StageInGuideDialog";
  // The child whose rectangle is the space that no widget covers, where the camera frames the shelves.
  static constexpr const char* kPlayArea = "PlayArea";

  // Descendants of its node.
  struct Nodes {
    engine::Text* timerText;
    engine::Image* comboProgressBar;
    engine::Text* comboText;
    engine::Image* starIcon;  // where stars land
    // Each is shown and hidden with its parent.
    engine::Text* levelText;
    engine::Text* hardLevelText;
    engine::Text* goldBlockCount;
    TouchInputReader* inputReader;
    shell::MButton* hintProp;
    shell::MButton* freezeProp;
    shell::MButton* stopButton;
    shell::MButton* adsBtn;
    StarCollectLayer* starCollectLayer;
    ComboWordCreate* comboWordCreate;  // may be null
    engine::SceneObject* goldBlockCollectLayer;
    engine::SceneObject* goldBlockEndPosition;
    engine::Animator* goldBlockAnimation;
    engine::SceneObject* reviveImage;
    engine::SceneObject* winningStreakStartTip;
    engine::SceneObject* specialRewardLayer;
    engine::SceneObject* userLevelBar;
    GameStageProgress* gameStageProgress;
  };

  // With `hasStageIn`, the first level of several stages is explained once.
  GamePlayLayer(const Nodes& nodes, bool hasStageIn)
      : nodes_(nodes), hasStageIn_(hasStageIn), comboBar_(nodes.comboProgressBar, nodes.comboText) {}

  // Opens the pause dialog.
  void Stop();

  void OnCreated() override;
  void OnStarted() override { UpdateTime(); }
  void OnActivated() override;
  void OnFrame() override;
  void OnDeactivated() override;
  void OnDestroyed() override;

 private:
  void SubscribeEvents();
  void UpdatePauseState();
  void UpdateLevelInfo();
  void UpdatePopBoxInGame();
  void SetPropsInteractable(bool interactable);
  void ShowAdsBtn();
  void UpdateTime();
  void OnComboChanged();
  void UpdateProductCount(puzzle::Product* middle, bool usingHint);

  // Flights to the counters; in game_play_layer_flights.cpp.
  glm::vec2 SceneToLayer(const glm::vec3& world) const;
  glm::vec2 NodeToLayer(const engine::SceneObject& node) const;
  glm::vec2 RandomSwing(glm::vec2 start, glm::vec2 target) const;
  void OnProductMergedShowStar(const glm::vec3& world);
  void OnWinGameShowTimeStar(int starCount, int count, float leftTime);
  engine::Routine ChangeLeftTimeToZero(int starCount, int count, float leftTime);
  void OnGoldProductCollected(const glm::vec3& world);
  void UpdateGoldBlockCount();

  const Nodes nodes_;
  const bool hasStageIn_;
  ComboBar comboBar_;
  glm::vec2 productDestroyPosition_{0.f};  // of the latest triple, in the star layer
  engine::RoutineHandle countDown_;
  foundation::EventSubscriber subscriber_;
};

}  // namespace play
