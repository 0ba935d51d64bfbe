// The local service's JSON bodies: a POST /data of record changes, read within the limits, applied and read back.
#include <nlohmann/json.hpp>

#include "server/accounts.h"
#include "server/changes.h"
#include "server/database.h"
#include "server/saves.h"
#include "support/fuzz_engine.h"
#include "support/target.h"

namespace {

// One player whose saves start afresh now and then, so that a long run does not grow the database without end.
class Service {
 public:
  const std::string& Player() {
    if (inputs_++ % 500 == 0) {
      if (!player_.empty()) accounts_.Delete(player_);
      player_ = accounts_.SignIn("guest", "fuzz-device", 0, 4102444800).userId;
    }
    return player_;
  }
  server::Saves& Saves() { return saves_; }

 private:
  server::Database database_{fuzz::ScratchFolder() / "service.db"};
  server::Accounts accounts_{database_};
  server::RequestLimits limits_;
  server::Saves saves_{database_, limits_};
  std::string player_;
  long inputs_ = 0;
};

}  // namespace

void fuzz::Target(std::string_view input) {
  static Service service;
  const std::string& player = service.Player();
  const auto changes = server::ReadChanges(input, server::RequestLimits{});
  if (!std::holds_alternative<server::Changes>(changes)) return;
  const nlohmann::json before = service.Saves().Read(player);
  const bool applied = !service.Saves().Apply(player, std::get<server::Changes>(changes));
  // A refused body changes nothing.
  if (!applied && service.Saves().Read(player) != before) std::abort();
}
