#pragma once
// Service addresses, secrets and keys: Service<Settings>(). Values are never logged.
#include <filesystem>
#include <map>
#include <string>

namespace engine {

// A name is looked up in this order: values given to Set, the environment ("ServiceUrl" is
// TROVIX_SERVICE_URL), "settings.json" in the data folder, "settings.json" beside the binary.
class Settings {
 public:
  Settings();

  std::string Get(const std::string& name, const std::string& fallback = "") const;
  void Set(const std::string& name, std::string value) { overrides_[name] = std::move(value); }

  static std::string EnvironmentName(const std::string& name);

 private:
  void ReadFile(const std::filesystem::path& file);

  std::map<std::string, std::string> overrides_;
  std::map<std::string, std::string> fromFiles_;
};

}  // namespace engine
