#pragma once
// The level HUD's flight of a special block's reward granted without the dialog, during a player level-up.
#include "activities/specialblock/icon_flights.h"
#include "activities/specialblock/special_block_reward_manager.h"
#include "engine/ui/ui_component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace activities {

class SpecialRewardInGmaeScene final : public engine::UiComponent {
 public:
  struct Parts {
    engine::Handle<engine::SceneObject> goldInfo;
    engine::Handle<engine::Text> moneyText;
    engine::Handle<engine::Image> flyObjectImage;
    engine::Handle<engine::SceneObject> moneyPropTransform, hintPropTransform, otherPropTransform;
  };

  // Fills an empty HUD node with the gold panel and the targets.
  static SpecialRewardInGmaeScene* Build(engine::SceneObject& layer);
  explicit SpecialRewardInGmaeScene(Parts parts) : parts_(std::move(parts)) {}

  std::size_t Flying() const { return flights_.Count(); }

  void OnCreated() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  void OnDirectReward(const SpecialDirectRewardEvent& event);

  Parts parts_;
  int goldCount_ = 0, rewardID_ = 0, rewardCount_ = 0;
  float hideIn_ = -1;
  IconFlights flights_;
  foundation::EventSubscriber subscriber_;
};

}  // namespace activities
