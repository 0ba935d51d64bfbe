// The reply of the data service's GET /data: the envelope, then each record's copy as the sign-in reads it.
#include <nlohmann/json.hpp>

#include "data/data_manager.h"
#include "data/db.h"
#include "data/store/assemble_db.h"
#include "engine/web/web_request.h"
#include "foundation/http/reply_envelope.h"
#include "support/fuzz_engine.h"
#include "support/target.h"

void fuzz::Target(std::string_view input) {
  TheEngine();
  data::DB::Init();
  const engine::WebResponse response{200, "OK", std::string(input)};
  nlohmann::json save;
  foundation::ReadEnvelope(&response, [&](const nlohmann::json& data) { save = data; });
  if (!save.is_object()) return;
  for (const auto& store : data::DataManager::I().DictCls())
    if (save.contains(store->sDBName)) store->CreateOnline(save[store->sDBName]);
}
