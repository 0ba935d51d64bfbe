#pragma once
// A number that runs through a queue of start-to-end stretches.
#include <deque>
#include <vector>

#include "engine/component.h"
#include "engine/ui/ui_event.h"

namespace shell {

class FillNumber final : public engine::Component {
 public:
  struct FadeNumberModel {
    float Start = 0, End = 0, Duration = 0;
  };

  engine::UiEvent<float> OnValueChanged;
  engine::UiEvent<> OnFadeEnded;  // after each model, and when the queue is cleared

  void InitFade(float start, float end, float duration);
  void InitFadeList(const std::vector<FadeNumberModel>& models);
  void ClearModels();

  // Of the current model; both are 0 without one.
  float Ratio() const;
  void SetRatio(float ratio);
  float Value() const;

  void OnFrame() override;

 private:
  std::deque<FadeNumberModel> models_;
  float timer_ = 0;
};

}  // namespace shell
