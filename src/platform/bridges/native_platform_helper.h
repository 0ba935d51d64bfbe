#pragma once
// The maker's Android game activity, for the device's country code. Lives on the persistent "PlatformHelper".
#include <memory>
#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/native/native_value.h"

namespace platform::NativePlatform {

class Helper final : public engine::Component {
 public:
  static constexpr const char* kObject = "PlatformHelper";

  // Creates the helper once.
  static void Init();
  // Null before Init.
  static Helper* Instance();

  void OnCreated() override;
  // None without the activity object, or when it has no code.
  std::optional<std::string> GetCountryCode() const;

 private:
  std::shared_ptr<engine::native::NativeObject> activity_;
};

}  // namespace platform::NativePlatform
