/*
 * Reads the arguments into a Request and runs either separate plays of each level or whole
 * careers. Results go to `out`, errors and the usage text to `err`, and the exit code tells a
 * script how it went. In the plain mode lost levels do not affect that code, but an unfinished
 * career does.
 */
#include "levelbot/command.h"

#include <charconv>
#include <optional>
#include <ostream>

#include "foundation/text/format.h"
#include "levelbot/career.h"
#include "levelbot/career_report.h"
#include "levelbot/model_session.h"
#include "levelbot/play_driver.h"

namespace levelbot {
namespace {

using foundation::Format;

constexpr char kUsage[] =
    "usage: levelbot --levels A-B --seeds K [--policy greedy|random] [--move-seconds S]\n"
    "       levelbot --career A-B --seeds K [--move-seconds S] [--skill P]\n";

// The zeros stand for options not given: ReadRequest refuses a request whose levels or seeds are
// still 0. The other defaults are usable as they are.
struct Request {
  int firstLevel = 0;
  int lastLevel = 0;
  int seeds = 0;
  std::string policy = "greedy";
  bool career = false;
  float slip = 0;
  PlayOptions options;
};

template <class T>
bool ReadPositive(std::string_view text, T& value) {
  // The whole text must be used up, so "5x" is refused, as are an empty text, 0 and negative
  // numbers.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size() && value > 0;
}

// Unlike ReadPositive this accepts 0, and it sets an upper limit of 1.
bool ReadChance(std::string_view text, float& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size() && value >= 0 && value <= 1;
}

bool ReadOption(std::string_view name, std::string_view value, Request& request) {
  if (name == "--seeds") return ReadPositive(value, request.seeds);
  if (name == "--move-seconds") return ReadPositive(value, request.options.moveSeconds);
  // Builds a policy just to learn whether the name is known; the one that plays is made later with
  // its own seed.
  if (name == "--policy") return MakePolicy(request.policy = value, 0) != nullptr;
  if (name == "--skill") return ReadChance(value, request.slip);
  // Once set this stays set, even if --levels follows. Both options write the same range, so the
  // later one decides it.
  request.career |= name == "--career";
  if (name != "--levels" && name != "--career") return false;
  // For "3-8" the parts are "3" and "8". For "7" find answers npos: the first substr takes the
  // whole text, and npos + 1 wraps to 0, so the second does too. "8-3" is refused by the last
  // comparison.
  const std::size_t dash = value.find('-');  // a single number is both ends
  return ReadPositive(value.substr(0, dash), request.firstLevel) &&
         ReadPositive(value.substr(dash + 1), request.lastLevel) && request.firstLevel <= request.lastLevel;
}

std::optional<Request> ReadRequest(const std::vector<std::string>& arguments) {
  Request request;
  // Arguments come in pairs of name and value; a name left without a value makes the request
  // invalid.
  for (std::size_t i = 0; i < arguments.size(); i += 2) {
    if (i + 1 == arguments.size() || !ReadOption(arguments[i], arguments[i + 1], request)) return std::nullopt;
  }
  return request.firstLevel > 0 && request.seeds > 0 ? std::optional(request) : std::nullopt;
}

int RunCareers(const Request& request, std::ostream& out, std::ostream& err) {
  const CareerOptions options{.firstLevel = request.firstLevel,
                              .lastLevel = request.lastLevel,
                              .moveSeconds = request.options.moveSeconds,
                              .slip = request.slip};
  std::vector<std::string> errors;
  const std::vector<Career> careers = PlayCareers(options, request.seeds, errors);
  for (const std::string& error : errors) err << error << '\n';
  PrintCareers(options, careers, out);
  return errors.empty() && Summarize(careers).unfinished == 0 ? 0 : 1;
}

}  // namespace

int RunCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  const std::optional<Request> request = ReadRequest(arguments);
  // Careers bring their own policy, so a different one cannot be asked for; naming greedy is
  // accepted because it equals the default.
  if (!request || (request->career && request->policy != "greedy")) {
    err << kUsage;
    return 2;
  }
  // Comes before the session below, because PlayCareers opens one for each seed.
  if (request->career) return RunCareers(*request, out, err);

  const ModelSession session;
  for (const std::string& error : session.LoadErrors()) err << error << '\n';
  std::size_t errors = session.LoadErrors().size();
  int64_t plays = 0, wins = 0, moves = 0;
  // Counts in 64 bits so that the step past the largest int, allowed as the last level, does not
  // overflow.
  for (int64_t level = request->firstLevel; level <= request->lastLevel; ++level) {
    int won = 0;
    for (int seed = 0; seed < request->seeds; ++seed) {
      // A new policy for each play, seeded like the play, keeps a result independent of the plays
      // before it.
      const auto policy = MakePolicy(request->policy, seed);
      const PlayResult result = PlayLevel(static_cast<int>(level), seed, *policy, request->options);
      for (const std::string& error : result.errors) err << Format("level {0} seed {1}: {2}\n", level, seed, error);
      errors += result.errors.size();
      won += result.won;
      moves += result.moves;
    }
    out << Format("level {0}: won {1} of {2}\n", level, won, request->seeds);
    plays += request->seeds;
    wins += won;
  }
  out << Format("total: won {0} of {1}, {2} moves, {3} errors\n", wins, plays, moves, errors);
  return errors == 0 ? 0 : 1;
}

}  // namespace levelbot
