#pragma once
// Where the game service is and how the game identifies itself to it. None of these may be logged.
#include <string>
#include <string_view>

namespace foundation {

class ServiceSettings {
 public:
  // The setting "ServiceUrl" followed by `path`; empty without an address, when the game plays offline.
  static std::string Url(std::string_view path = "");
  // The setting "ClientSecret".
  static std::string ClientSecret();
  // The setting "CommonServiceToken".
  static std::string CommonServiceToken();
  // The setting "CommonDebugToken"; empty sends no "debug" header.
  static std::string CommonDebugToken();
};

}  // namespace foundation
