/*
 * Reads the plug-in's JSON texts into structs and writes the structs back. Both readers go through
 * the same object check and answer none for malformed text instead of throwing, so a caller tests
 * the optional and may pass `error` to learn the reason. The writers use the same member names the
 * readers look up.
 */
#include "platform/ads/ad_messages.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "foundation/text/parse.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

std::optional<Json> Object(const std::string& text, std::string* error) {
  // The false turns parse exceptions off: malformed text gives a discarded value, which is not an
  // object and so ends in the same error as an array or a bare number.
  Json json = Json::parse(text, nullptr, false);
  if (json.is_object()) return json;
  if (error) *error = "not a JSON object";
  return std::nullopt;
}

std::string Text(const Json& json, const char* key) {
  const auto it = json.find(key);
  return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::optional<AdImpressionData> ReadAdImpressionData(const std::string& text, std::string* error) {
  const std::optional<Json> json = Object(text, error);
  if (!json) return std::nullopt;
  const auto value = json->find("Value");
  if (value == json->end() || !value->is_number()) {
    if (error) *error = "Value is not a number";
    return std::nullopt;
  }
  const double amount = value->get<double>();
  // The narrowed value is tested too: 1e39 is finite as a double but too large for the float
  // field.
  if (!std::isfinite(amount) || amount < 0 || !std::isfinite(static_cast<float>(amount))) {
    if (error) *error = "Value is not a finite non-negative number";
    return std::nullopt;
  }
  return AdImpressionData{Text(*json, "AdsType"),     Text(*json, "Mediation"), Text(*json, "AdUnit"),
                          static_cast<float>(amount), Text(*json, "Precision"), Text(*json, "Placement"),
                          Text(*json, "CurrencyCode")};
}

std::optional<AdResponseConfig> ReadAdResponseConfig(const std::string& text, std::string* error) {
  const std::optional<Json> json = Object(text, error);
  if (!json) return std::nullopt;
  const auto status = json->find("Status");
  if (status == json->end() || !status->is_string()) {
    if (error) *error = "Status is not a text";
    return std::nullopt;
  }
  return AdResponseConfig{Text(*json, "Placement"), status->get<std::string>(), Text(*json, "Mediation")};
}

std::string FloatText(float value) {
  char text[32];
  // to_chars writes no terminating zero, so the string is cut at the returned end.
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

// Value goes through its shortest text: 0.01f widened directly would be written as
// 0.009999999776482582, while "0.01" read back as a double is written as 0.01.
std::string ToJson(const AdImpressionData& i) {
  return Json{{"AdsType", i.AdsType},
              {"Mediation", i.Mediation},
              {"AdUnit", i.AdUnit},
              {"Value", foundation::ParseDouble(FloatText(i.Value))},
              {"Precision", i.Precision},
              {"Placement", i.Placement},
              {"CurrencyCode", i.CurrencyCode}}
      .dump();
}

std::string ToJson(const AdResponseConfig& r) {
  return Json{{"Placement", r.Placement}, {"Status", r.Status}, {"Mediation", r.Mediation}}.dump();
}

}  // namespace platform
