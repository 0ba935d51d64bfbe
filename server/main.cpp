// The local game service: sign-in tokens, saved data, the clock and the patch files.
#include <sys/resource.h>

#include <iostream>

#include "engine/log.h"
#include "engine/web/wire_json.h"
#include "foundation/http/service_code.h"
#include "server/accounts.h"
#include "server/database.h"
#include "server/http_server.h"
#include "server/options.h"
#include "server/ranks.h"
#include "server/router.h"
#include "server/routes/routes.h"
#include "server/saves.h"
#include "server/seen_requests.h"
#include "server/storage.h"
#include "server/teams.h"

namespace server {
namespace {

// Waiting connections hold a descriptor each.
void AllowManyDescriptors() {
  rlimit limit{};
  // If the limit cannot be read, the service runs on with the one it has.
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
  // The soft limit goes up to the hard one, which a process may do without special rights.
  limit.rlim_cur = limit.rlim_max;
  ::setrlimit(RLIMIT_NOFILE, &limit);
}

// The result is the process's exit status, so callers return it straight on.
int Fail(const std::string& message) {
  engine::Log::Error("gameservice: " + message);
  return EXIT_FAILURE;
}

int Serve(const Options& options) {
  // The stores are declared before the server and the router, so they are destroyed after them, in
  // reverse order.
  Database database(options.database);
  Storage storage(database, options.database, options.storage);
  Accounts accounts(database);
  Saves saves(database, options.requests, &storage);
  Teams teams(database, {options.teamSize});
  Ranks ranks(database);
  SeenRequests seenRequests(database);

  namespace code = foundation::service_code;
  const auto tooLarge = Refusal(code::kBadRequest, Larger("the body", options.requests.bodyBytes));
  const auto busy = Refusal(code::kTooMany, "too many requests at once; try again later");
  HttpServer http(options.connections, options.requests.bodyBytes, engine::wire_json::Dump(tooLarge),
                  engine::wire_json::Dump(busy));
  // Routes are added before Run(), because the server's threads read its route list without a
  // lock.
  Router router(http, accounts, options.requests.replyBytes);
  AddClockRoutes(router, options);
  AddTokenRoutes(router, options, accounts, storage);
  AddDataRoutes(router, options.requests, accounts, saves);
  AddTeamRoutes(router, options, teams, storage);
  AddNoticeRoutes(router, options);
  AddRankRoutes(router, options, accounts, ranks, seenRequests);
  AddNameRoutes(router, options);
  // An empty patch folder means no patch routes and is no error; one that is refused ends the
  // start before a port is bound.
  if (!options.patchDir.empty() && !AddPatchRoutes(http, options.patchDir))
    return Fail(options.patchDir.string() + " is not a folder");
  if (options.clientSecret.empty()) engine::Log::Warning("gameservice: no client secret is set; nobody can sign in");

  AllowManyDescriptors();
  const int port = http.Bind(options.port);
  if (port < 0) return Fail("cannot listen on port " + std::to_string(options.port));
  // Bind() already listens, so a client that reads this line can connect at once and waits in the
  // backlog until Run(). With port 0 this is the port that was picked, and endl flushes it to a
  // reader on a pipe.
  std::cout << port << std::endl;
  http.Run();
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace server

// Every change is committed before its reply, so the service may be ended by any signal.
int main(int argc, char** argv) {
  const auto options = server::ReadOptions({argv + 1, argv + argc});
  if (!options) {
    std::cerr << server::kUsage;
    // Status 2 marks a command line that was not understood; failures while starting give
    // EXIT_FAILURE.
    return 2;
  }
  try {
    return server::Serve(*options);
  } catch (const server::DatabaseError& error) {
    // Exceptions derived from std::exception that a handler throws do not get here: the server
    // answers those with status 500.
    return server::Fail(options->database.string() + ": " + error.what());
  }
}
