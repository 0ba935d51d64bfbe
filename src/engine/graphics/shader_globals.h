#pragma once
// Named numbers offered to every shader; a service.
#include <map>
#include <string>

namespace engine {

struct ShaderGlobals {
  std::map<std::string, float> floats;
};

}  // namespace engine
