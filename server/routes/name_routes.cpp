/*
 * Answers GET /common/GetNames with a random choice of distinct names from a fixed list. The list
 * is built once and shared, and each request shuffles positions of its own.
 */
#include <algorithm>
#include <charconv>
#include <numeric>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/http/service_code.h"
#include "server/options.h"
#include "server/router.h"
#include "server/routes/routes.h"
#include "server/secrets.h"

namespace server {
namespace {

// Must not exceed the 240 names (20 first by 12 family), because the handler takes that many
// positions without a further check. The refusal's message writes the number out.
constexpr int kMaxLimit = 100;

// Made-up opponent names: every first name with every family name.
const std::vector<std::string>& Names() {
  // Initialised on the first call, which the language guards when several threads arrive together.
  static const std::vector<std::string> kNames = [] {
    constexpr std::string_view kFirst[] = {"Ada",  "Bruno", "Clara", "Dario", "Elena", "Felix", "Greta",
                                           "Hugo", "Ines",  "Jonas", "Kira",  "Luca",  "Mila",  "Nico",
                                           "Olga", "Pablo", "Quinn", "Rosa",  "Sven",  "Tilda"};
    constexpr std::string_view kLast[] = {"Amber", "Birch", "Cloud", "Dune", "Ember", "Frost",
                                          "Grove", "Hale",  "Isle",  "Jade", "Knoll", "Lark"};
    std::vector<std::string> names;
    for (std::string_view first : kFirst)
      for (std::string_view last : kLast) names.push_back(std::string(first) + " " + std::string(last));
    return names;
  }();
  return kNames;
}

// A whole number from 1 to kMaxLimit, else 0.
int ReadLimit(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number: "12a" stops early and " 12" or "+12" does not start as one,
  // so all give 0, as does a number too large for int.
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return 0;
  return value >= 1 && value <= kMaxLimit ? value : 0;
}

}  // namespace

void AddNameRoutes(Router& router, const Options& options) {
  router.Get("/common/GetNames", [&options](const Call& call) {
    namespace code = foundation::service_code;
    if (!options.serviceToken.empty() && !SameSecret(call.Header("CommonServiceToken"), options.serviceToken))
      return Refusal(code::kClientRefused, "wrong service token");
    const int limit = ReadLimit(call.Parameter("limit"));
    if (limit == 0) return Refusal(code::kBadRequest, "limit must be a whole number from 1 to 100");

    const std::vector<std::string>& names = Names();
    std::vector<std::size_t> order(names.size());
    // Positions are shuffled, not the names, since other requests read the same list. Each
    // position occurs once, so no name comes twice in a reply.
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), std::mt19937(std::random_device{}()));
    nlohmann::json picked = nlohmann::json::array();
    for (int i = 0; i < limit; ++i) picked.push_back(names[order[static_cast<std::size_t>(i)]]);
    // Built by hand because this reply has an empty `msg`, where Success() would write "success".
    return nlohmann::json{{"code", code::kSuccess}, {"msg", ""}, {"data", std::move(picked)}};
  });
}

}  // namespace server
