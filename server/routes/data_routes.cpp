/*
 * Serves a player's save under /data: GET reads it, POST applies changes and DELETE removes the
 * account. All three pass through ForPlayer(), so the user id comes from the token. The handlers
 * keep references to the limits, accounts and saves, which must outlive the router's use of them.
 */
#include "foundation/http/service_code.h"
#include "server/accounts.h"
#include "server/changes.h"
#include "server/router.h"
#include "server/routes/routes.h"
#include "server/saves.h"

namespace server {

void AddDataRoutes(Router& router, const RequestLimits& limits, Accounts& accounts, Saves& saves) {
  const auto read = [&saves](const Call&, const std::string& userId) { return Success(saves.Read(userId)); };
  const auto write = [&limits, &saves](const Call& call, const std::string& userId) {
    // Holds either the changes or the message of what is wrong; a body that fails here never
    // reaches the save.
    auto changes = ReadChanges(call.Body(), limits);
    if (auto* invalid = std::get_if<std::string>(&changes))
      return Refusal(foundation::service_code::kBadRequest, *invalid);
    const auto refused = saves.Apply(userId, std::get<Changes>(changes));
    return refused ? Refusal(refused->code, refused->message) : Success();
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
