/*
 * Formats countdowns and computes bar fills for the gold-block screens, with fallbacks for a
 * missing language entry.
 */
#include "activities/goldblock/remaining_time_text.h"

#include <algorithm>

#include "engine/ui/text.h"
#include "foundation/time/time_utils.h"
#include "shell/language/language_manager.h"

namespace activities {

void WriteRemainingTime(engine::Text* text, float seconds, const char* key) {
  if (!text) return;
  const shell::LanguageData* pattern = shell::LanguageManager::Instance().GetLanguageDataByKey(key);
  // Without a language entry the built-in pattern is used and the text keeps its font size.
  text->SetText(foundation::TimeUtils::GetTimeStringBySeconds(seconds, pattern ? pattern->value : "{0}d {1}h"));
  if (pattern && pattern->fontSize != -1) text->SetFontSize(static_cast<float>(pattern->fontSize));
}

// 3 of 4 gives 0.75 and 5 of 4 gives 1; testing the target first avoids dividing by 0.
float FillRatio(float progress, int target) {
  return target > 0 ? std::clamp(progress / static_cast<float>(target), 0.f, 1.f) : 1.f;
}

}  // namespace activities
