#pragma once
// Device information. The unique id is random, made once and kept in the data folder.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class Device {
 public:
  explicit Device(std::filesystem::path dataFolder) : folder_(std::move(dataFolder)) {}

  // 32 lower-case hex digits, stable across runs for one data folder.
  const std::string& UniqueId();
  std::string Model() const;
  std::string OsName() const;
  // Two-letter language of the user's locale settings ("en" when unknown).
  std::string SystemLanguage() const;
  // That language's English name, as in "English" or "Spanish"; "Unknown" for a code without one.
  std::string SystemLanguageName() const;
  // Their two-letter country ("US" when unknown).
  std::string SystemRegion() const;
  // Whether a network interface is up. Loopback counts, as the game service may run on this machine.
  bool NetworkReachable() const;
  // Fixes that answer; nothing: ask the system again.
  void SetNetworkReachable(std::optional<bool> reachable) { reachable_ = reachable; }

 private:
  std::filesystem::path folder_;
  std::string id_;
  std::optional<bool> reachable_;
};

}  // namespace engine
