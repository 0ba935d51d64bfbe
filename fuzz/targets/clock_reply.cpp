// The reply of the service's clock, /common/time.
#include "engine/web/web_request.h"
#include "foundation/time/server_clock.h"
#include "support/fuzz_engine.h"
#include "support/target.h"

void fuzz::Target(std::string_view input) {
  TheEngine();
  const engine::WebResponse response{200, "OK", std::string(input)};
  foundation::ServerClock::ReadReply(&response);
}
