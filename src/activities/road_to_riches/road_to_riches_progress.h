#pragma once
// The road widget of the event dialog and the level-end screens: one stretch of RewardInterval steps, its fill bar
// and its chest.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/widgets/fill_number.h"

namespace activities {

class RoadToRichesItem final : public engine::Component {
 public:
  RoadToRichesItem(engine::Text* number, engine::Image* mark) : number_(number), mark_(mark) {}
  void SetIndex(int number, bool reached);
  void UpdateImageActive(bool reached);
  int Number() const { return shownNumber_; }
  bool Reached() const { return mark_ && mark_->Object().ActiveSelf(); }

 private:
  engine::Handle<engine::Text> number_;
  engine::Handle<engine::Image> mark_;
  int shownNumber_ = 0;
};

class RoadToRichesProgress final : public engine::Component {
 public:
  static constexpr const char* kAnimationOver = "RoadToRichesAnimationOver";
  static constexpr float kFillTime = 1, kMarkDelay = 0.5f;

  struct Parts {
    engine::Handle<engine::Image> bar;  // filled horizontally
    std::vector<engine::Handle<RoadToRichesItem>> items;
    engine::Handle<engine::Image> chest;
    engine::Handle<shell::FillNumber> fill;
  };
  explicit RoadToRichesProgress(Parts parts) : parts_(std::move(parts)) {}

  // The step now, or the one before the win when `isOldIndex`.
  void SetInfo(bool isOldIndex);
  // The step the next win would have reached.
  void SetFailInfo();
  // After SetInfo(true): fills to the won step, shows a reward earned there, then sends kAnimationOver.
  void DoAnimation();

  float BarFill() const { return parts_.bar ? parts_.bar->FillAmount() : 0; }
  const std::string& ChestAnimation() const { return chestAnimation_; }
  const std::vector<engine::Handle<RoadToRichesItem>>& Items() const { return parts_.items; }

  void OnDestroyed() override;

 private:
  void SetBar(float fill);
  void PlayChest(const std::string& animation, bool loop);
  void FinishAnimation(int reached, int interval);
  // Drops this widget's listeners and models from the fill animator.
  void DetachFill();

  Parts parts_;
  int progressIndex_ = 0, offset_ = 0;
  int markTimer_ = 0;
  bool animating_ = false;
  std::string chestAnimation_;
};

}  // namespace activities
