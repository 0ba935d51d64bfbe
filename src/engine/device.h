#pragma once
// Device information. The unique id is random, made once and kept in the data folder.
#include <filesystem>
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

 private:
  std::filesystem::path folder_;
  std::string id_;
};

}  // namespace engine
