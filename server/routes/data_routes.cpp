#include "foundation/http/service_code.h"
#include "server/accounts.h"
#include "server/changes.h"
#include "server/router.h"
#include "server/routes/routes.h"
#include "server/saves.h"

namespace server {

void AddDataRoutes(Router& router, const RequestLimits& limits, Accounts& accounts, Saves& saves) {
  const auto read = [&saves](const Call&, const std::string& userId) { return Success(saves.Read(userId)); };
  // Answered once the changes are committed, holding no thread while others' are stored.
  const auto write = [&limits, &saves](const Call& call, const std::string& userId, const Router::Answer& answer) {
    auto changes = ReadChanges(call.Body(), limits);
    if (auto* invalid = std::get_if<std::string>(&changes))
      return answer([&] { return Refusal(foundation::service_code::kBadRequest, *invalid); });
    saves.Apply(userId, std::move(std::get<Changes>(changes)),
                [answer](std::optional<SaveRefusal> refused, std::exception_ptr failure) {
                  answer([&] {
                    if (failure) std::rethrow_exception(failure);
                    return refused ? Refusal(refused->code, refused->message) : Success();
                  });
                });
  };
  // The device id in the body is ignored: the token alone says whose account goes.
  const auto remove = [&accounts](const Call&, const std::string& userId) {
    accounts.Delete(userId);
    return Success();
  };
  router.Get("/data", router.ForPlayer(read));
  router.PostForPlayerLater("/data", write);
  router.Delete("/data", router.ForPlayer(remove));
}

}  // namespace server
