// The reply of the sign-in, /connect/token.
#include "engine/web/web_request.h"
#include "online/login/own_server_login.h"
#include "support/fuzz_engine.h"
#include "support/target.h"

void fuzz::Target(std::string_view input) {
  TheEngine();
  const engine::WebResponse response{200, "OK", std::string(input)};
  // A reply that is refused passes; an accepted one must carry a token that is not empty.
  if (const auto account = online::ReadTokenReply(&response); account && account->token.empty()) std::abort();
}
