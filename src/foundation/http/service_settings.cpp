/*
 * Looks the settings up afresh on each call and keeps no copy.
 */
#include "foundation/http/service_settings.h"

#include "engine/services.h"
#include "engine/settings.h"

namespace foundation {
namespace {

std::string Setting(const std::string& name) { return engine::Service<engine::Settings>().Get(name); }

}  // namespace

std::string ServiceSettings::Url(std::string_view path) {
  // Slashes at the end are dropped, so `path` must bring its own: "base//" with "/time" gives
  // "base/time". An address that is empty or all slashes gives an empty result whatever the path,
  // and callers can test for that.
  std::string base = Setting("ServiceUrl");
  while (base.ends_with('/')) base.pop_back();
  return base.empty() ? base : base.append(path);
}

std::string ServiceSettings::ClientSecret() { return Setting("ClientSecret"); }

std::string ServiceSettings::CommonServiceToken() { return Setting("CommonServiceToken"); }

std::string ServiceSettings::CommonDebugToken() { return Setting("CommonDebugToken"); }

}  // namespace foundation
