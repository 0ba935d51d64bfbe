/*
 * Answers GET /common/time with the service's time in UTC as 14 digits.
 */
#include <iomanip>
#include <sstream>

#include "engine/time.h"
#include "foundation/http/service_code.h"
#include "server/options.h"
#include "server/router.h"
#include "server/routes/routes.h"
#include "server/secrets.h"
#include "server/service_clock.h"

namespace server {

void AddClockRoutes(Router& router, const Options& options) {
  router.Get("/common/time", [&options](const Call& call) {
    namespace code = foundation::service_code;
    // Without a configured service token the header is not checked at all.
    if (!options.serviceToken.empty() && !SameSecret(call.Header("CommonServiceToken"), options.serviceToken))
      return Refusal(code::kClientRefused, "wrong service token");
    if (call.Parameter("format") != "yyyyMMddHHmmss") return Refusal(code::kBadRequest, "unknown format");

    const std::tm utc = engine::DeviceClock::ToUtc(ServiceNow(call, options));
    std::ostringstream text;
    // 5 March 2024, 07:08:09 becomes "20240305070809"; zeros fill each field, so the length stays
    // fixed for four-digit years.
    text << std::put_time(&utc, "%Y%m%d%H%M%S");
    return Success(text.str());
  });
}

}  // namespace server
