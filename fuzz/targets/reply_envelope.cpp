// The envelope of the game service's replies, read as the callers read it: bare, and with data of several forms.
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
  reader.SendInfo<std::map<std::string, int>>("fuzz", &response);
  reader.SendListInfo<int64_t>("fuzz", &response);
  reader.SendListInfo<std::vector<double>>("fuzz", &response);
}
