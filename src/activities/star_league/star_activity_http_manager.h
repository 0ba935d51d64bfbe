#pragma once
// Asks the game service for the star league's opponent names. Offline, or on any fault, the local names serve.
#include <string>

#include "foundation/singletons/singleton.h"

namespace engine {
struct WebResponse;
}

namespace activities {

class StarActivityHttpManager : public foundation::Singleton<StarActivityHttpManager> {
 public:
  static constexpr const char* GETACTIVITY = "StarActivityHttp_GetActivity";

  // Nothing once the season's opponents exist; a request in flight drops a second one.
  void ApplyRandomName(int nameCount);
  // A request is out: the board waits for its names, or for its failure, before taking the local ones.
  static bool IsRequesting();
  // The reply, or null without one.
  static void OnReply(const engine::WebResponse* response);
};

}  // namespace activities
