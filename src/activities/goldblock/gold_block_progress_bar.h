#pragma once
// The home screen's gold-block bar: the current row's progress and reward, the time left, and the chain that moves
// the blocks of won levels into the row and pays each completed row.
#include <functional>
#include <glm/vec2.hpp>

#include "activities/goldblock/gold_block_tables.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace economy {
class PropItem;
}
namespace shell {
class FillNumber;
class MButton;
}  // namespace shell

namespace activities {

class GoldBlockProgressBar final : public engine::Component {
 public:
  static constexpr const char* kRewardSign = "GoldenCollectReward";
  static constexpr float kFillSeconds = 1;

  struct Parts {
    engine::Handle<engine::Text> countNumber, timeText, goldCollectCount;
    engine::Handle<engine::Image> progress, box;
    engine::Handle<economy::PropItem> propItem;
    engine::Handle<shell::FillNumber> fillNumber;
    engine::Handle<shell::MButton> activityDes;
    engine::Handle<engine::SceneObject> goldBlockAnimation;
    glm::vec2 startPosition{0.f}, endPosition{0.f}, bezierPosition{0.f};
  };

  explicit GoldBlockProgressBar(Parts parts) : parts_(std::move(parts)) {}

  // The bar of the home screen now showing; null without one.
  static GoldBlockProgressBar* Current();

  void UpdateInfo();
  bool HasCollectAnimation() const;
  // The fly-in, then StartProgressAnimation.
  void PlayProgressAnimation(std::function<void()> callback);
  // Ends with one "Popup_Closed"; `callback` runs at most once, when the blocks have moved.
  void StartProgressAnimation(std::function<void()> callback);
  void DoFillAnimation(float value);
  // A fill or fly-in is running.
  bool Animating() const { return animating_; }

  void OnCreated() override;
  void OnActivated() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  void EndChain();
  void FlyIn(float deltaTime);
  void OnFillEnded();

  Parts parts_;
  const GoldBlockActivityLevel* levelData_ = nullptr;
  data::IntMap rewards_;
  float remainingTime_ = 0;
  std::function<void()> callback_;
  std::function<void()> afterFill_;
  float flyTime_ = -1;
  bool animating_ = false;
};

}  // namespace activities
