/*
 * Turns an attribution report into labels and analytics properties; a report that is not a JSON
 * object is logged and changes nothing.
 */
#include "shell/boot/conversion_data.h"

#include <nlohmann/json.hpp>

#include "data/config/config_manager.h"
#include "data/labels/user_label_getters.h"
#include "data/ports/analytics_port.h"
#include "engine/log.h"

namespace shell {
namespace {

std::string TextOf(const nlohmann::json& value) { return value.is_string() ? value.get<std::string>() : ""; }

}  // namespace

void OnConversionDataSuccess(const std::string& conversionData) {
  using data::UserLabelGetters;
  // The last argument turns exceptions off: bad text gives a discarded value, which is_object()
  // rejects.
  const auto report = nlohmann::json::parse(conversionData, nullptr, false);
  if (!report.is_object())
    return engine::Log::Error("OnConversionDataSuccess: the conversion data is not a JSON object");

  const std::string source = report.contains("media_source") ? TextOf(report["media_source"]) : "Organic";
  UserLabelGetters::SetOrganic(source == "Organic");
  data::AnalyticsPort::Properties properties{{"Label_organic_new", source}};
  if (report.contains("campaign")) {
    // Asked before SetCampaign fills the label; afterwards a first campaign could not be told from
    // a later one.
    if (UserLabelGetters::Campaign().empty()) data::ConfigManager::Instance().SetNeedReloadConfig(true);
    UserLabelGetters::SetCampaign(TextOf(report["campaign"]));
    properties.emplace_back("Label_campaign", UserLabelGetters::Campaign());
  }
  auto& analytics = engine::Service<data::AnalyticsPort>();
  analytics.UserSet(properties);

  // Only the JSON boolean counts; the text "true" does not match.
  if (report.contains("is_first_launch") && report["is_first_launch"] == true) {
    engine::Log::Info("init : " + source);
    analytics.UserSet({{"Source", source}});
  }
}

}  // namespace shell
