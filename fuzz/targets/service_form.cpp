// The local service's form bodies, as its sign-in reads them: the parameters, then the account they name.
#include <httplib.h>

#include "server/accounts.h"
#include "server/database.h"
#include "server/router.h"
#include "support/fuzz_engine.h"
#include "support/target.h"

namespace {

// The members build in the order they are declared: Accounts makes its tables through the database
// as it is constructed, so the database must come first.
struct Service {
  server::Database database{fuzz::ScratchFolder() / "service.db"};
  server::Accounts accounts{database};
};

}  // namespace

void fuzz::Target(std::string_view input) {
  // One database serves every input of the run, which is why the player made below is deleted
  // again at the end.
  static Service service;
  httplib::Request request;
  request.method = "POST";
  request.body = input;
  httplib::detail::parse_query_text(request.body, request.params);
  const server::Call call(request);
  for (const char* name : {"grant_type", "scope", "client_id", "client_secret"}) call.Parameter(name);

  const std::string provider = call.Parameter("provider"), externalToken = call.Parameter("external_token");
  if (provider.empty() || externalToken.empty()) return;
  // The token expires 60 after the present time, so the lookup that follows must still find it.
  const server::Session session = service.accounts.SignIn(provider, externalToken, call.Now(), call.Now() + 60);
  // An unknown token gives an empty optional, which equals no user id, so a lost token aborts as a
  // wrong one does.
  if (service.accounts.UserOf(session.token, call.Now()) != session.userId) std::abort();
  service.accounts.Delete(session.userId);
}
