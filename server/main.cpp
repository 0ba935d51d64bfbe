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
#include "server/router.h"
#include "server/routes/routes.h"
#include "server/saves.h"
#include "server/ranks.h"
#include "server/teams.h"

namespace server {
namespace {

constexpr const char* kHost = "127.0.0.1";

// The port that was bound, or -1.
int Bind(httplib::Server& http, int port) {
  // Replaces the library's SO_REUSEPORT, which would let two services share one port.
  const auto listener = std::make_shared<socket_t>(INVALID_SOCKET);
  http.set_socket_options([listener](socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    *listener = socket;
  });
  if (port == 0) {
    port = http.bind_to_any_port(kHost);
  } else if (!http.bind_to_port(kHost, port)) {
    return -1;
  }
  // The library's backlog of five drops connections when every record uploads at once.
  ::listen(*listener, SOMAXCONN);
  return port;
}

// Waiting connections hold a descriptor each.
void AllowManyDescriptors() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
  limit.rlim_cur = limit.rlim_max;
  ::setrlimit(RLIMIT_NOFILE, &limit);
}

int Fail(const std::string& message) {
  engine::Log::Error("gameservice: " + message);
  return EXIT_FAILURE;
}

int Serve(const Options& options) {
  Database database(options.database);
  Accounts accounts(database);
  Saves saves(database, options.requests);
  Teams teams(database, {options.teamSize});
  Ranks ranks(database);

  const auto tooLarge = Refusal(foundation::service_code::kBadRequest, Larger("the body", options.requests.bodyBytes));
  HttpServer http(options.connections, options.requests.bodyBytes, engine::wire_json::Dump(tooLarge));
  http.set_tcp_nodelay(true);
  Router router(http, accounts);
  AddClockRoutes(router, options);
  AddTokenRoutes(router, options, accounts);
  AddDataRoutes(router, options.requests, accounts, saves);
  AddTeamRoutes(router, options, teams);
  AddNoticeRoutes(router, options);
  AddRankRoutes(router, options, accounts, ranks);
  AddNameRoutes(router, options);
  if (!options.patchDir.empty() && !AddPatchRoutes(http, options.patchDir))
    return Fail(options.patchDir.string() + " is not a folder");
  if (options.clientSecret.empty()) engine::Log::Warning("gameservice: no client secret is set; nobody can sign in");

  AllowManyDescriptors();
  const int port = Bind(http, options.port);
  if (port < 0) return Fail("cannot listen on port " + std::to_string(options.port));
  std::cout << port << std::endl;
  return http.listen_after_bind() ? EXIT_SUCCESS : Fail("the listening socket failed");
}

}  // namespace
}  // namespace server

// Every change is committed before its reply, so the service may be ended by any signal.
int main(int argc, char** argv) {
  const auto options = server::ReadOptions({argv + 1, argv + argc});
  if (!options) {
    std::cerr << server::kUsage;
    return 2;
  }
  try {
    return server::Serve(*options);
  } catch (const server::DatabaseError& error) {
    return server::Fail(options->database.string() + ": " + error.what());
  }
}
