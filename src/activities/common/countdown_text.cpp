/*
 * Formats remaining seconds and runs a countdown that changes in steps of over a second.
 */
#include "activities/common/countdown_text.h"

#include <algorithm>

#include "engine/ui/text.h"
#include "foundation/text/format.h"
#include "shell/language/language_extend.h"

namespace activities {

void WriteRoadCountdown(engine::Text* text, int seconds) {
  if (!text) return;
  seconds = std::max(seconds, 0);
  // 90000 seconds give 1 day and 1 hour; 3661 fall through to "1:01:01".
  if (seconds >= 86400) return shell::LanguageExtend::SetLKey(text, "Language371", seconds / 86400, seconds % 86400 / 3600);
  text->SetText(foundation::Format("{0}:{1:00}:{2:00}", seconds / 3600, seconds % 3600 / 60, seconds % 60));
}

bool SecondsCountdown::Advance(double delta) {
  if (left_ <= 0) return false;
  gathered_ += delta;
  if (gathered_ <= 1) return false;
  // Takes off all the gathered time, so a long frame loses nothing.
  left_ = std::max(0.f, left_ - static_cast<float>(gathered_));
  gathered_ = 0;
  return true;
}

}  // namespace activities

namespace activities {

bool SecondsCountdown::Tick(double delta, engine::Text* text) {
  if (!Advance(delta)) return false;
  WriteRoadCountdown(text, static_cast<int>(left_));
  // True just once, because `Advance` refuses to run at 0.
  return left_ <= 0;
}

}  // namespace activities
