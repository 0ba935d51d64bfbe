/*
 * Signs a player in, giving a session for a provider's name and an external token. The handler
 * checks the client and the fixed parameters, then the sign-in allowances of address and device,
 * and, for a player not yet known, the storage and an hourly allowance of new accounts. SignIn
 * comes last. This order keeps malformed requests from using up allowances and known players from
 * meeting the limits on new ones.
 */
#include <algorithm>
#include <array>
#include <memory>

#include "foundation/http/service_code.h"
#include "server/accounts.h"
#include "server/options.h"
#include "server/rate_limiter.h"
#include "server/router.h"
#include "server/routes/routes.h"
#include "server/secrets.h"
#include "server/storage.h"

namespace server {
namespace {

using nlohmann::json;
namespace code = foundation::service_code;

constexpr std::string_view kClientId = "trovix3d";
constexpr std::string_view kScope = "all.full_access";
constexpr std::array<std::string_view, 4> kProviders = {"guest", "facebook", "google", "apple"};

// An empty secret in the options refuses every client; otherwise an empty parameter would match
// it.
bool IsKnownClient(const Call& call, const Options& options) {
  return call.Parameter("client_id") == kClientId && !options.clientSecret.empty() &&
         SameSecret(call.Parameter("client_secret"), options.clientSecret);
}

json TokenReply(const Session& session, const std::string& provider, int lifetime) {
  const json user = {{"Email", ""},
                     {"DisplayName", ""},
                     {"PhotoUrl", ""},
                     {"ProviderId", provider},
                     {"UserId", session.userId},
                     {"ExternalId", session.userId}};
  // The token is given twice: to Success beside the user, and as access_token at the top level
  // with its type, scope and lifetime.
  json reply = Success({{"token", session.token}, {"user", user}});
  reply.update(
      {{"access_token", session.token}, {"expires_in", lifetime}, {"token_type", "Bearer"}, {"scope", kScope}});
  return reply;
}

}  // namespace

// No platform stands behind this service, so a platform's token is itself the player's identity, as
// the device id is a guest's. A platform account is separate from the guest of the same device.
void AddTokenRoutes(Router& router, const Options& options, Accounts& accounts, const Storage& storage) {
  // The limiters are shared with the handler, so their counts last from one request to the next
  // and are common to its copies.
  auto byDevice = std::make_shared<RateLimiter>(options.deviceSignIns);
  auto byAddress = std::make_shared<RateLimiter>(options.addressSignIns);
  auto newByAddress = std::make_shared<RateLimiter>(options.addressAccounts, std::chrono::hours(1));
  router.Post("/connect/token", [&options, &accounts, &storage, byDevice, byAddress, newByAddress](const Call& call) {
    if (!IsKnownClient(call, options)) return Refusal(code::kClientRefused, "wrong client id or secret");
    if (call.Parameter("grant_type") != "external") return Refusal(code::kBadRequest, "unknown grant_type");
    if (call.Parameter("scope") != kScope) return Refusal(code::kBadRequest, "unknown scope");
    const std::string provider = call.Parameter("provider");
    // The comparison is exact, so "Google" is refused.
    if (std::ranges::count(kProviders, provider) == 0) return Refusal(code::kBadRequest, "unknown provider");
    const std::string externalToken = call.Parameter("external_token");
    if (externalToken.empty()) return Refusal(code::kBadRequest, "external_token is missing");
    const auto now = RateLimiter::Clock::now();
    const auto tooMany = [] { return Refusal(code::kTooMany, "too many sign-ins; try again in a minute"); };
    if (!byAddress->Allow(call.Address(), now)) return tooMany();
    // The provider is part of the key, so the same token under two providers counts separately.
    // The limiter is given a digest and not the token itself.
    if (!byDevice->Allow(Digest(provider + ':' + externalToken), now)) {
      byAddress->GiveBack(call.Address());  // one device's refusals leave its address's sign-ins to the others
      return tooMany();
    }
    // The players already there keep signing in, whatever newcomers may not.
    if (!accounts.Has(provider, externalToken)) {
      // Tested before the hourly allowance, so a full service does not use it up.
      if (!storage.TakesNewcomers())
        return Refusal(code::kStorageFull, "the service is full: it takes no new players for now");
      if (!newByAddress->Allow(call.Address(), now))
        return Refusal(code::kTooMany, "too many new players from this address; try again in an hour");
    }

    // The session's end is its start plus the lifetime reported as expires_in: with a lifetime of
    // 3600, a sign-in at 1000 ends at 4600.
    const Session session = accounts.SignIn(provider, externalToken, call.Now(), call.Now() + options.tokenLifetime);
    return TokenReply(session, provider, options.tokenLifetime);
  });
}

}  // namespace server
