// The texts the plug-ins send back: JSON objects made from text, the attribution's conversion report and the ad
// plug-in's impressions and close replies.
#include <cmath>
#include <string>

#include "engine/native/native_bridge.h"
#include "platform/ads/ad_messages.h"
#include "shell/boot/conversion_data.h"
#include "support/fuzz_engine.h"
#include "support/target.h"

void fuzz::Target(std::string_view input) {
  TheEngine();
  const std::string text(input);
  engine::native::NativeBridge::NewJsonObject(text);
  shell::OnConversionDataSuccess(text);
  std::string error;
  // A refused impression says why; an accepted one is worth a finite, non-negative amount.
  if (const auto impression = platform::ReadAdImpressionData(text, &error)) {
    if (!std::isfinite(impression->Value) || impression->Value < 0) std::abort();
  } else if (error.empty()) {
    std::abort();
  }
  platform::ReadAdResponseConfig(text);
}
