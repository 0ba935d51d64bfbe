#pragma once
#include <string>

namespace shell {

// Takes the attribution service's conversion data (JSON) into the player's labels and user properties. A first
// campaign asks for the configuration to be loaded again before the next level.
void OnConversionDataSuccess(const std::string& conversionData);

}  // namespace shell
