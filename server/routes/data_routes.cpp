#include "engine/web/wire_json.h"
#include "foundation/http/service_code.h"
#include "server/accounts.h"
#include "server/router.h"
#include "server/routes/routes.h"
#include "server/saves.h"

namespace server {

void AddDataRoutes(Router& router, Accounts& accounts, Saves& saves) {
  const auto read = [&saves](const Call&, const std::string& userId) { return Success(saves.Read(userId)); };
  const auto write = [&saves](const Call& call, const std::string& userId) {
    if (saves.Apply(userId, engine::wire_json::Parse(call.Body()))) return Success();
    return Refusal(foundation::service_code::kBadRequest, "the body is not an object of Record.field changes");
  };
  // The device id in the body is ignored: the token alone says whose account goes.
  const auto remove = [&accounts](const Call&, const std::string& userId) {
    accounts.Delete(userId);
    return Success();
  };
  router.Get("/data", router.ForPlayer(read));
  router.Post("/data", router.ForPlayer(write));
  router.Delete("/data", router.ForPlayer(remove));
}

}  // namespace server
