// The version file "publish/vc", as downloaded; what it accepts must write back and read again the same.
#include "shell/assets/version_config.h"
#include "support/target.h"

void fuzz::Target(std::string_view input) {
  const auto config = shell::VersionConfig::ParseJson(input, "publish/vc");
  if (!config) return;
  const auto again = shell::VersionConfig::ParseJson(config->ToJson(), "publish/vc");
  if (!again || again->Bundles != config->Bundles) std::abort();
  for (const shell::BundleInfo& bundle : config->Bundles) {
    if (!shell::IsSafeBundlePath(bundle.Name)) std::abort();
    bundle.GetUpdatedBundleName();
  }
  config->CreateDictionary();
}
