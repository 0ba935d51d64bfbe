// Floods of fresh guests from 8 addresses (127.0.0.2 to 127.0.0.9) beside a player already there, from 127.0.0.1.
//
//   service_floods_bench --benchmark_counters_tabular=true
//   FreshSaves: each address signs in fresh guests as fast as it may and fills each save to 3.75 MB, for 30 s, on
//     a service bound to 256 MB; the player signs in and saves every 100 ms meanwhile.
//   FreshTeams: each address signs in fresh guests that found, leave and found teams again, for 10 s.
//   ListPollers: 24 players poll GetTeams on a service holding 20,000 teams; another player's clock meanwhile.
//   accounts, teams: what the flood got; refused_429, refused_507: its sign-ins, foundings and uploads refused;
//   db_mb: the database's size after; p50_ms, slowest_ms, errors: the player's requests (errors: refused or
//   unanswered).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/log.h"
#include "server/database.h"
#include "support/game_service.h"

namespace {

using namespace testing_support;
using nlohmann::json;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kAddresses = 8;
const json kTeam = {
    {"name", "Flood"}, {"badge", "team-icon-3"}, {"description", ""}, {"type", "Open"}, {"requiredLevel", 0}};

double Ms(Clock::duration time) { return std::chrono::duration<double, std::milli>(time).count(); }

struct Latencies {
  std::vector<double> ms;
  int errors = 0;

  void Time(const std::function<bool()>& request) {
    const auto start = Clock::now();
    bool answered = false;
    try {
      answered = request();
    } catch (const std::exception&) {
    }
    errors += !answered;
    ms.push_back(Ms(Clock::now() - start));
  }
  void Report(benchmark::State& state) {
    std::ranges::sort(ms);
    state.counters["slowest_ms"] = ms.empty() ? 0 : ms.back();
    state.counters["p50_ms"] = ms.empty() ? 0 : ms[ms.size() / 2];
    state.counters["errors"] = errors;
  }
};

struct Flood {
  std::atomic<int> accounts = 0, teams = 0, tooMany = 0, full = 0;

  // A fresh guest signed in from `address`; nothing when refused.
  std::optional<GameService::Player> Fresh(const GameService& service, const std::string& address, int n) {
    try {
      const json reply = service.RequestToken({{"external_token", address + " guest " + std::to_string(n)}}, address);
      if (reply["code"] == 1) {
        ++accounts;
        return GameService::Player{reply["data"]["user"]["UserId"], reply["data"]["token"]};
      }
      ++(reply["code"] == 507 ? full : tooMany);
    } catch (const std::exception&) {
    }
    std::this_thread::sleep_for(20ms);
    return std::nullopt;
  }
  // Runs `each(address)` on one thread per address until the time is up.
  static void Run(Clock::duration time, const std::function<void(const std::string&, Clock::time_point)>& each) {
    const auto end = Clock::now() + time;
    std::vector<std::jthread> threads;
    for (int a = 0; a < kAddresses; ++a)
      threads.emplace_back([&, a] { each("127.0.0." + std::to_string(a + 2), end); });
  }
  void Report(benchmark::State& state) const {
    state.counters["accounts"] = accounts.load();
    state.counters["teams"] = teams.load();
    state.counters["refused_429"] = tooMany.load();
    state.counters["refused_507"] = full.load();
  }
};

double DatabaseMb(const GameService& service) {
  double bytes = 0;
  for (const char* suffix : {"", "-wal"}) {
    std::error_code error;
    const auto size = std::filesystem::file_size(service.DatabaseFile().string() + suffix, error);
    if (!error) bytes += static_cast<double>(size);
  }
  return bytes / (1 << 20);
}

void FreshSaves(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  const GameService service({"--storage-mb", "256"});
  auto player = service.SignInGuest("player");
  // Two records of 937.5 KB, in values of 234 KB, a request.
  const std::string value(234'375, 'x');
  const auto records = [&](int first) {
    json body = json::object();
    for (int r = first; r < first + 2; ++r)
      for (int f = 0; f < 4; ++f) body["Big" + std::to_string(r) + ".f" + std::to_string(f)] = value;
    return body.dump();
  };
  for (auto _ : state) {
    Flood flood;
    Latencies latencies;
    std::atomic<bool> flooding = true;
    std::jthread normal([&] {
      for (int i = 0; flooding; ++i) {
        if (i % 30 == 0)  // a sign-in every 3 s, within a device's 30 a minute
          latencies.Time([&] {
            const json reply = service.RequestToken({{"external_token", "player"}});
            if (reply["code"] != 1) return false;
            player.token = reply["data"]["token"];  // a player keeps only their newest tokens
            return true;
          });
        latencies.Time([&] { return service.Data("POST", player.token, json{{"User.n", i}}.dump())["code"] == 1; });
        std::this_thread::sleep_for(100ms);
      }
    });
    Flood::Run(std::chrono::seconds(state.range(0)), [&](const std::string& address, Clock::time_point end) {
      for (int n = 0; Clock::now() < end; ++n)
        if (const auto guest = flood.Fresh(service, address, n))
          for (const int first : {0, 2}) {
            const json reply = service.Call("POST", "/data", "Bearer " + guest->token, records(first), {}, address);
            if (reply["code"] == 507) ++flood.full;
          }
    });
    flooding = false;
    normal.join();
    flood.Report(state);
    latencies.Report(state);
  }
  state.counters["db_mb"] = DatabaseMb(service);
}
BENCHMARK(FreshSaves)->ArgNames({"seconds"})->Arg(30)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void FreshTeams(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  const GameService service;
  const auto player = service.SignInGuest("player");
  for (auto _ : state) {
    Flood flood;
    Latencies latencies;
    std::atomic<bool> flooding = true;
    std::jthread normal([&] {
      while (flooding) {
        latencies.Time([&] { return service.Call("GET", "/team/GetTeams", "Bearer " + player.token)["code"] == 1; });
        std::this_thread::sleep_for(100ms);
      }
    });
    Flood::Run(std::chrono::seconds(state.range(0)), [&](const std::string& address, Clock::time_point end) {
      for (int n = 0; Clock::now() < end; ++n) {
        const auto guest = flood.Fresh(service, address, n);
        for (int founded = 0; guest && founded < 5 && Clock::now() < end; ++founded) {
          const std::string bearer = "Bearer " + guest->token;
          const json reply = service.Call("POST", "/team/CreateTeam", bearer, kTeam.dump(), {}, address);
          if (reply["code"] != 1) {
            ++(reply["code"] == 507 ? flood.full : flood.tooMany);
            break;
          }
          ++flood.teams;
          service.Call("POST", "/team/LeaveTeam", bearer,
                       json{{"AlternateLeaderSort", "{'User.maxlv':-1}"}, {"UserName", ""}}.dump(), {}, address);
        }
      }
    });
    flooding = false;
    normal.join();
    flood.Report(state);
    latencies.Report(state);
  }
}
BENCHMARK(FreshTeams)->ArgNames({"seconds"})->Arg(10)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Teams made straight in the database, a third of them full, as an older flood may have left them.
void FillTeams(const std::filesystem::path& file, int count) {
  server::Database database(file);
  server::Transaction fill(database);
  int users = 0;
  for (int t = 0; t < count; ++t) {
    const std::string id = "team" + std::to_string(t);
    fill.Run(
        "INSERT INTO teams (id, name, badge, description, type, required_level, created) VALUES"
        " (?, ?, 'team-icon-1', '', 'Open', 0, ?)",
        {id, "Flood " + std::to_string(t), int64_t{t}});
    for (int m = 0; m < (t % 3 == 0 ? 30 : 1); ++m) {
      const std::string user = "user" + std::to_string(users++);
      fill.Run("INSERT INTO users (id, provider, identity) VALUES (?, 'guest', ?)", {user, user});
      fill.Run("INSERT INTO team_members (user_id, team_id, is_leader, helps, joined) VALUES (?, ?, ?, 0, 0)",
               {user, id, int64_t{m == 0}});
    }
  }
  fill.Commit();
}

void ListPollers(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  GameService service({"--address-accounts", "0"});
  service.Stop();
  FillTeams(service.DatabaseFile(), static_cast<int>(state.range(0)));
  service.Start({"--address-accounts", "0"});
  std::vector<GameService::Player> pollers;
  for (int i = 0; i < 24; ++i) pollers.push_back(service.SignInGuest("poller " + std::to_string(i)));
  for (auto _ : state) {
    Latencies lists, clock;
    std::mutex mutex;
    std::atomic<bool> polling = true;
    {
      std::vector<std::jthread> threads;
      for (const auto& poller : pollers)
        threads.emplace_back([&, poller] {
          while (polling) {
            Latencies one;
            one.Time([&] { return service.Call("GET", "/team/GetTeams", "Bearer " + poller.token)["code"] == 1; });
            const std::lock_guard lock(mutex);
            lists.ms.push_back(one.ms.front());
            lists.errors += one.errors;
          }
        });
      for (int i = 0; i < 100; ++i) {
        clock.Time([&] {
          return service.Call("GET", "/common/time?format=yyyyMMddHHmmss", "", "",
                              {{"CommonServiceToken", GameService::kServiceToken}})["code"] == 1;
        });
        std::this_thread::sleep_for(20ms);
      }
      polling = false;
    }
    clock.Report(state);
    std::ranges::sort(lists.ms);
    state.counters["list_p50_ms"] = lists.ms.empty() ? 0 : lists.ms[lists.ms.size() / 2];
    state.counters["lists"] = static_cast<double>(lists.ms.size());
    state.counters["list_errors"] = lists.errors;
  }
}
BENCHMARK(ListPollers)
    ->ArgNames({"teams"})
    ->Arg(100)
    ->Arg(20'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
