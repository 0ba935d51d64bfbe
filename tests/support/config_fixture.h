#pragma once
// Configuration for tests; each helper needs a running engine.
#include <memory>
#include <string_view>

#include "data/config/config_manager.h"

namespace testing_support {

// Parses CSV text into a new T and registers it, in place of any loaded one.
template <class T>
T& InstallConfig(std::string_view csv = {}) {
  auto config = std::make_unique<T>();
  config->ParseConfigure(csv);
  T& installed = *config;
  data::ConfigManager::Instance().Register(T::ConfigName, std::move(config));
  return installed;
}

// The registered T (an empty one when there is none), writable: EditConfig<CommonConst>().FreezeTime = 3.
template <class T>
T& EditConfig() {
  const T* config = data::ConfigManager::GetConfig<T>();
  return config ? const_cast<T&>(*config) : InstallConfig<T>();
}

// Opens the packed bundles of this build, so that assets and resources load by path.
void OpenShippedBundles();

// Opens the bundles, runs the whole configuration load with the classes and hooks attached so far (call the
// layers' Install() first) and reads cf_const.
void LoadShippedConfig();

}  // namespace testing_support
