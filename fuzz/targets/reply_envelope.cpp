// The envelope of the game service's replies, read as the callers read it: bare, and with data of the forms they
// take. (The JSON library converts a number into an integer type unchecked: a reader of integers checks the range.)
#include <map>
#include <string>
#include <vector>

#include "engine/web/web_request.h"
#include "foundation/http/http_manager_base.h"
#include "support/fuzz_engine.h"
#include "support/target.h"

void fuzz::Target(std::string_view input) {
  TheEngine();
  const engine::WebResponse response{200, "OK", std::string(input)};
  const auto& reader = foundation::HttpManagerBase::Instance();
  reader.SendInfo("fuzz", &response);
  reader.SendInfo<std::string>("fuzz", &response);
  reader.SendInfo<std::map<std::string, std::string>>("fuzz", &response);
  reader.SendInfo<bool>("fuzz", &response);
  reader.SendListInfo<std::vector<double>>("fuzz", &response);
}
