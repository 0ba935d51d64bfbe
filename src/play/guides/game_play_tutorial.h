#pragma once
// The first level's tutorial: a hand that keeps showing the next move. The level's clock waits until it closes.
#include <vector>

#include "engine/scene_object.h"
#include "engine/tween/tween.h"
#include "foundation/events/event_subscriber.h"
#include "puzzle/model/product.h"

namespace play {

enum class PlayTutorialStage { Click = 1, Move = 2, Close = 3 };

// Added to the touch input's object once the level has loaded.
class GamePlayTutorial final : public engine::Component {
 public:
  static constexpr const char* kHandPath = "Effect/jiaoxue/Hand_2d";
  static constexpr const char* kHandState = "hand2d_Down";

  PlayTutorialStage CurrentPlayTutorialStage() const { return playTutorialStage_; }
  // Also destroys the component and its hand.
  void CloseTutorial();

  void OnCreated() override;
  void OnDestroyed() override;

 private:
  void UpdateCacheInfo();
  void PlayTutorialAnimation();
  void LoopHand(glm::vec2 from, glm::vec2 to);
  void Stop();

  PlayTutorialStage playTutorialStage_ = PlayTutorialStage::Click;
  std::vector<puzzle::ProductList> cacheInfo_;  // the front rows that hold anything, in shelf order
  engine::Handle<engine::SceneObject> hand_;
  engine::Sequence sequence_;
  foundation::EventSubscriber subscriber_;
};

}  // namespace play
