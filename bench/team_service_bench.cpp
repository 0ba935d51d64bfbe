// The local game service under the team screens' polling: 50 teams of 30 members, 16 keep-alive clients.
// Targets: at least 1,000 requests/s with a 99th percentile under 50 ms. Afterwards no energy request holds
// more than it asked for, and the members' Helps add up to the helps that were accepted.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/log.h"
#include "engine/web/url.h"
#include "support/game_service.h"

namespace {

using nlohmann::json;
using testing_support::GameService;
using Clock = std::chrono::steady_clock;

constexpr int kTeams = 50;
constexpr int kMembers = 30;
constexpr int kThreads = 16;
constexpr int kRoundsPerThread = 40;

struct Member {
  GameService::Player player;
  // Index into League's teamIds and requests. Member i belongs to team i / kMembers, so member 95
  // is in team 3.
  int team = 0;
};

// Build fills it and the polling rounds only read it, so their threads share it without a lock.
// Team t's leader is members[t * kMembers]: team 3 is led by member 90.
struct League {
  std::vector<Member> members;  // a team's members are together, its leader first
  std::vector<std::string> teamIds;
  std::vector<std::string> requests;  // each team's energy request, made by its leader
};

// Throws on a lost connection and on a status other than 200, so each latency sample stands for an
// answered request. A refusal that comes with status 200 is returned like a success; the caller
// has to look at the reply's code.
json Send(httplib::Client& client, const std::string& method, const std::string& target, const std::string& token,
          const std::string& body = "") {
  const httplib::Headers headers = {{"Authorization", "Bearer " + token}};
  const auto result =
      method == "GET" ? client.Get(target, headers) : client.Post(target, headers, body, "application/json");
  if (!result || result->status != 200) throw std::runtime_error(method + " " + target + " got no reply");
  return json::parse(result->body);
}

// Runs `work(index, client)` for every index on kThreads keep-alive clients; rethrows the first failure.
void InParallel(const GameService& service, int count, const std::function<void(int, httplib::Client&)>& work) {
  // The threads draw their indices from this shared counter, so a slow call holds up one thread
  // while the others go on with the remaining work.
  std::atomic<int> next = 0;
  std::mutex mutex;
  std::exception_ptr failure;
  {
    // Leaving the inner block joins the jthreads. That is why `failure` can be read below it
    // without the mutex, and why one phase of Build is complete before the next starts.
    std::vector<std::jthread> threads;
    for (int t = 0; t < kThreads; ++t)
      threads.emplace_back([&] {
        httplib::Client client(service.Url());
        client.set_keep_alive(true);
        client.set_tcp_nodelay(true);  // else a POST waits for the delayed acknowledgement of its headers
        try {
          for (int i = next++; i < count; i = next++) work(i, client);
        } catch (...) {
          const std::lock_guard lock(mutex);
          if (!failure) failure = std::current_exception();
          // Pushes the counter to the end, so the other threads finish the call in hand and then
          // leave their loops.
          next = count;
        }
      });
  }
  if (failure) std::rethrow_exception(failure);
}

League Build(const GameService& service) {
  League league;
  // Sized before the threads start: each index writes its own element, so no lock is needed and no
  // reallocation moves the members.
  league.members.resize(kTeams * kMembers);
  InParallel(service, kTeams * kMembers, [&](int i, httplib::Client& client) {
    Member& member = league.members[i];
    member.player = service.SignInGuest("bench device " + std::to_string(i));
    member.team = i / kMembers;
    const json save = {{"User.maxPassedLevel", i % 500}, {"Account.name", "Player " + std::to_string(i)}};
    Send(client, "POST", "/data", member.player.token, save.dump());
  });
  league.teamIds.resize(kTeams);
  league.requests.resize(kTeams);
  InParallel(service, kTeams, [&](int team, httplib::Client& client) {
    const std::string& leader = league.members[team * kMembers].player.token;
    const json fields = {{"name", "Team " + std::to_string(team)},
                         {"badge", "team-icon-5"},
                         {"description", ""},
                         {"type", "Open"},
                         {"requiredLevel", 0}};
    league.teamIds[team] = Send(client, "POST", "/team/CreateTeam", leader, fields.dump())["data"]["id"];
    Send(client, "POST", "/team/AskLive", leader,
         json{{"UserName", "leader"}, {"Content", ""}, {"Type", "RequestingLife"}}.dump());
    league.requests[team] = Send(client, "GET", "/team/GetLastRequestingLift", leader)["data"]["guid"];
  });
  InParallel(service, kTeams * kMembers, [&](int i, httplib::Client& client) {
    // Leaders are in their team by founding it, which leaves 1,450 of the 1,500 members to join.
    if (i % kMembers == 0) return;
    const json join = {{"TeamId", league.teamIds[league.members[i].team]},
                       {"RequiredLevelField", "User.maxlv"},
                       {"UserName", "joiner"}};
    Send(client, "POST", "/team/JoinTeam", league.members[i].player.token, join.dump());
  });
  return league;
}

std::string MembersQuery(const std::string& teamId) {
  // The limit of 50 is above the 30 members of a team, so the closing sum of Helps is not cut
  // short. The JSON is escaped because its braces and quotes can't stand raw in a query string.
  return "/ranking/get?query=" + engine::url::Escape(json{{"Team.TeamId", teamId}}.dump()) + "&projection=" +
         engine::url::Escape(R"({"Account.name":1,"Account.photoUrl":1,"User.sumStar":1,"User.maxlv":1,"Team":1})") +
         "&sort=" + engine::url::Escape(R"({"User.maxlv":-1})") + "&limit=50";
}

void TeamPolling(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  // 1,500 players sign in from one address within seconds.
  GameService service({"--address-sign-ins", "0", "--address-accounts", "0", "--address-teams", "0"});
  League league;
  try {
    league = Build(service);
  } catch (const std::exception& error) {
    return state.SkipWithError(error.what());
  }

  std::mutex mutex;
  std::vector<double> latencies;
  std::atomic<int> acceptedHelps = 0;
  double seconds = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    // One iteration is 16 * 40 = 640 rounds of six requests, which gives 3,840 samples.
    InParallel(service, kThreads * kRoundsPerThread, [&](int round, httplib::Client& client) {
      // The step of 37 is larger than a team, so consecutive rounds land in different teams. As 37
      // and 1,500 share no factor, the 640 rounds of an iteration use 640 different members. Round
      // 41 gives 1,517 % 1,500 = 17, a member of team 0.
      const Member& member = league.members[(round * 37) % league.members.size()];
      const std::string& token = member.player.token;
      const std::string& teamId = league.teamIds[member.team];
      // Collected per round and merged under the lock once at its end, so the threads don't
      // contend for the mutex between requests.
      std::vector<double> mine;
      const auto timed = [&](const std::string& method, const std::string& target, const std::string& body = "") {
        const auto sent = Clock::now();
        json reply = Send(client, method, target, token, body);
        mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
        return reply;
      };
      timed("GET", "/team/GetMyTeam");
      timed("GET", "/team/GetBoards");
      timed("GET", MembersQuery(teamId));
      timed("GET", "/team/GetLastRequestingLift");
      timed("POST", "/team/CreateTeamBoard",
            json{{"UserName", "p"}, {"Content", "round " + std::to_string(round)}, {"Type", "Chat"}}.dump());
      const json help = {{"GUID", league.requests[member.team]}, {"UserName", "p"}};
      // Only a reply with code 1 counts. The total runs on over all iterations, as they share one
      // league and its requests.
      if (timed("POST", "/team/Help", help.dump())["code"] == 1) ++acceptedHelps;
      const std::lock_guard lock(mutex);
      latencies.insert(latencies.end(), mine.begin(), mine.end());
    });
    seconds += std::chrono::duration<double>(Clock::now() - start).count();
  }

  std::ranges::sort(latencies);
  state.counters["requests_per_s"] = static_cast<double>(latencies.size()) / seconds;
  // Relies on the sort above. Three iterations leave 11,520 samples, and 11,520 * 99 / 100 picks
  // index 11,404.
  state.counters["p99_ms"] = latencies[latencies.size() * 99 / 100];

  // Afterwards: no request above its maximum, and the Helps are the accepted helps.
  httplib::Client client(service.Url());
  int helps = 0;
  for (int team = 0; team < kTeams; ++team) {
    const std::string& leader = league.members[team * kMembers].player.token;
    const json members = Send(client, "GET", MembersQuery(league.teamIds[team]), leader)["data"];
    for (const json& member : members) helps += member["projection"]["Team"]["Helps"].get<int>();
    const json last = Send(client, "GET", "/team/GetLastRequestingLift", leader)["data"];
    if (last["lifeReceived"] > last["lifeMax"]) state.SkipWithError("an energy request holds more than its maximum");
  }
  state.counters["helps"] = helps;
  if (helps != acceptedHelps) state.SkipWithError("the members' Helps are not the accepted helps");
  state.counters["accepted_helps"] = acceptedHelps.load();
}
// Real time is the measure because the requests run on other threads than the benchmark's own.
BENCHMARK(TeamPolling)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
