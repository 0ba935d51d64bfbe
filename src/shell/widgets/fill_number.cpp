/*
 * Plays the queued models one after another: OnFrame advances a single timer for the front model,
 * reports the value and drops the model when its time is up.
 */
#include "shell/widgets/fill_number.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace shell {

void FillNumber::InitFade(float start, float end, float duration) {
  // A model queued behind a running one must not restart it.
  if (models_.empty()) timer_ = 0;
  models_.push_back({start, end, duration});
}

void FillNumber::InitFadeList(const std::vector<FadeNumberModel>& models) {
  for (const FadeNumberModel& model : models) InitFade(model.Start, model.End, model.Duration);
}

void FillNumber::ClearModels() {
  models_.clear();
  OnFadeEnded.Invoke();
}

float FillNumber::Ratio() const {
  if (models_.empty()) return 0;
  // A model without duration counts as finished, which avoids dividing by zero.
  return models_.front().Duration > 0 ? timer_ / models_.front().Duration : 1;
}

void FillNumber::SetRatio(float ratio) {
  if (!models_.empty()) timer_ = models_.front().Duration * ratio;
}

float FillNumber::Value() const {
  return models_.empty() ? 0 : std::lerp(models_.front().Start, models_.front().End, std::clamp(Ratio(), 0.f, 1.f));
}

void FillNumber::OnFrame() {
  if (models_.empty()) return;
  timer_ += static_cast<float>(Owner().Time().deltaTime);
  OnValueChanged.Invoke(Value());
  // If a listener has just cleared the queue, the ratio is 0 and the pop is not reached.
  if (Ratio() < 1) return;
  timer_ = 0;
  models_.pop_front();
  OnFadeEnded.Invoke();
}

}  // namespace shell
