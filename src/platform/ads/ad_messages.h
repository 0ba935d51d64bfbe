#pragma once
// What the ad mediation plug-in reports: impressions and close replies, read from its JSON texts.
#include <optional>
#include <string>

namespace platform {

// The mediation networks the plug-in can start with.
namespace AdsNative {
inline constexpr const char* Admob = "Admob";
inline constexpr const char* Ironsource = "Ironsource";
inline constexpr const char* AppLovinMax = "AppLovinMax";
}  // namespace AdsNative

struct AdImpressionData {
  std::string AdsType, Mediation, AdUnit;
  float Value = 0;  // US dollars
  std::string Precision, Placement, CurrencyCode;
};

struct AdResponseConfig {
  std::string Placement, Status, Mediation;
};

// None, with the reason in `error`, for a text that is not a JSON object or whose Value is missing, not finite or
// negative. Other members that are missing or not texts read as empty.
std::optional<AdImpressionData> ReadAdImpressionData(const std::string& text, std::string* error = nullptr);
// None for a text that is not a JSON object or lacks a text Status.
std::optional<AdResponseConfig> ReadAdResponseConfig(const std::string& text, std::string* error = nullptr);

// The shortest invariant text that reads back as `value`: 0.01f is "0.01".
std::string FloatText(float value);

std::string ToJson(const AdImpressionData& impression);
std::string ToJson(const AdResponseConfig& response);

}  // namespace platform
