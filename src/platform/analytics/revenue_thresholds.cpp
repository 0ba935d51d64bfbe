// The cumulative ad and purchase revenue that is reported to Facebook once per threshold and player.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>

#include "data/db.h"
#include "data/records/facebook_log_event.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "platform/analytics/log_event.h"
#include "platform/bridges/facebook_sdk.h"
#include "platform/bridges/native_platform_helper.h"

namespace platform {
namespace {

// The keys are upper-case region codes, as GetRegion returns them. Each call hands out the same
// static map, which is what lets an iterator from one call be compared with end() from another.
const std::map<std::string, std::vector<float>>& CountryInfo() {
  static const std::map<std::string, std::vector<float>> kInfo = {
      {"US", {0.1f, 0.3f, 0.7f, 1.1f}},   {"MX", {0.01f, 0.04f, 0.07f}}, {"BR", {0.01f, 0.02f, 0.05f, 0.09f}},
      {"GB", {0.05f, 0.1f, 0.3f, 0.45f}}, {"FR", {0.05f, 0.1f, 0.15f}},  {"DE", {0.05f, 0.1f, 0.2f, 0.3f}},
  };
  return kInfo;
}
const std::vector<float> kUsCombined = {0.15f, 0.4f, 0.9f, 1.4f};

std::string Upper(std::string text) {
  // The cast to unsigned char is needed because toupper is undefined for negative values other
  // than EOF, which a signed char can hold.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The stored total plus `value`; false when `value` cannot be added. A stored total that is not a number counts as 0.
bool AddRevenue(float value, float stored, const char* key, float& total) {
  // Refuses NaN, infinity and negative amounts, since one NaN would spoil the stored sum for good.
  // On refusal total is left untouched and the callers store nothing.
  if (!std::isfinite(value) || value < 0) {
    engine::Log::Error(std::string("FacebookLogEvent.") + key + ": revenue " + std::to_string(value) + " not added");
    return false;
  }
  if (!std::isfinite(stored)) {
    engine::Log::Error(std::string("FacebookLogEvent.") + key + " is not a number; counted from 0");
    stored = 0;
  }
  total = stored + value;
  return true;
}

}  // namespace

// Builds the end of an event name from the amount times 100: padded with zeros, then stripped of
// one trailing zero. Thus 0.05 gives "005", 0.3 goes from "030" to "03", and 1.1 from "110" to
// "11". The names are also the keys of the sent cache, so another format would make old thresholds
// count as new.
std::string LogEvent::GetStringInfo(float amount) {
  const float product = amount * 100.0f;
  char text[32];
  // Seven digits hide float noise: 0.3f times 100 is slightly above 30 but prints as "30".
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(product));
  std::string out = product > 100 ? text : (product < 10 ? "00" : "0") + std::string(text);
  if (!out.empty() && out.back() == '0') out.pop_back();
  return out;
}

std::string LogEvent::GetRegion() {
  std::optional<std::string> code;
  if (const NativePlatform::Helper* helper = NativePlatform::Helper::Instance()) code = helper->GetCountryCode();
  if (code && !code->empty()) return Upper(*code);
  return Upper(engine::Engine::Current().GetDevice().SystemRegion());
}

// One payment can cross several thresholds, and each that is not in the cache is sent. Reaching a
// threshold exactly is enough.
void LogEvent::ThresholdWalk(const std::vector<float>& thresholds, const std::string& prefix, float total) {
  auto cache = data::DB::FacebookLogEvent().CacheValue();
  for (const float threshold : thresholds) {
    if (threshold > total) continue;
    const std::string name = prefix + GetStringInfo(threshold);
    if (cache.Contains(name)) continue;
    cache.Add(name);
    engine::Log::Info("FacebookSDK_AdEarnings: " + name);
    FacebookEvent(name);
  }
}

void LogEvent::FaceBook_AdEarningsReport(float value) {
  const std::string region = GetRegion();
  const auto it = CountryInfo().find(region);
  // Revenue from a region without thresholds is not added to the total either.
  if (it == CountryInfo().end()) return;
  auto& record = data::DB::FacebookLogEvent();
  float total = 0;
  if (!AddRevenue(value, record.AdCurrentValue(), "AdCurrentValue", total)) return;
  // With 0.25 stored, a US value of 0.1 makes 0.35 and sends "us_ad_revenue01" and
  // "us_ad_revenue03", unless they were sent before.
  record.SetAdCurrentValue(total);
  ThresholdWalk(it->second, Lower(region) + "_ad_revenue", total);
}

void LogEvent::Facebook_PurchaseAndAdEarningsReport(float value) {
  if (GetRegion() != "US") return;
  // This sum is separate from AdCurrentValue, so ad revenue must be given to both methods to count
  // in both.
  auto& record = data::DB::FacebookLogEvent();
  float total = 0;
  if (!AddRevenue(value, record.AdAdnPuechaseCurrentValue(), "AdAdnPuechaseCurrentValue", total)) return;
  record.SetAdAdnPuechaseCurrentValue(total);
  ThresholdWalk(kUsCombined, "us_iaa_iap_revenue", total);
}

}  // namespace platform
