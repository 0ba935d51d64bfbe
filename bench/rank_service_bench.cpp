// The star boards of the local game service with 100,000 ranked players: an upload, and pages of both boards with
// the player's own place: 1, 49 (the deepest the game asks for), 50 (the last of the rows it shows) and 4,000 (far
// below them, which the routes refuse). Target: a median under 5 ms each, the same at every depth.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>

#include "server/accounts.h"
#include "server/database.h"
#include "server/ranks.h"
#include "support/headless_engine.h"

namespace {

using server::Database;
using server::Ranks;

constexpr int kPlayers = 100'000;
constexpr int kPageSize = 20;

std::string Month(int64_t now) {
  const std::time_t t = now;
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m", std::gmtime(&t));
  return text;
}

struct Boards {
  testing_support::TempDir dir;
  std::unique_ptr<Database> database;
  std::unique_ptr<server::Accounts> accounts;
  std::unique_ptr<Ranks> ranks;
  int64_t now = std::time(nullptr);
  std::string month = Month(now);

  Boards() {
    database = std::make_unique<Database>(dir.Path() / "service.db");
    accounts = std::make_unique<server::Accounts>(*database);
    ranks = std::make_unique<Ranks>(*database);
    server::Transaction fill(*database);
    for (int i = 0; i < kPlayers; ++i) {
      const std::string id = "user" + std::to_string(i);
      fill.Run("INSERT INTO users (id, provider, identity) VALUES (?, 'guest', ?)", {id, id});
      for (const std::string& period : {std::string(Ranks::kTotal), month})
        fill.Run("INSERT INTO ranks (user_id, period, weight, reached_at, name, addition) VALUES (?, ?, ?, ?, ?, ?)",
                 {id, period, int64_t{(i * 7919) % 30000}, int64_t{i}, id, std::string("{}")});
    }
    fill.Commit();
  }
};

Boards& Shared() {
  static Boards boards;
  return boards;
}

void BM_UpRank(benchmark::State& state) {
  Boards& boards = Shared();
  // Players below the middle of the boards climb to it.
  const Ranks::Upload upload{.name = "Bench", .addition = "{}", .monthWeight = 15000, .totalWeight = 15000};
  int player = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(boards.ranks->Up("user" + std::to_string(player), boards.month, upload, boards.now));
    player = (player + 7919) % kPlayers;
  }
}

void BM_TotalPage(benchmark::State& state) {
  Boards& boards = Shared();
  for (auto _ : state)
    benchmark::DoNotOptimize(boards.ranks->FindTotal("user777", static_cast<int>(state.range(0)), kPageSize));
}

void BM_MonthPage(benchmark::State& state) {
  Boards& boards = Shared();
  for (auto _ : state)
    benchmark::DoNotOptimize(boards.ranks->FindMonth("user777", boards.month, 1, static_cast<int>(state.range(0)),
                                                     kPageSize, boards.now));
}

}  // namespace

BENCHMARK(BM_UpRank)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TotalPage)->Arg(1)->Arg(49)->Arg(50)->Arg(4000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MonthPage)->Arg(1)->Arg(49)->Arg(50)->Arg(4000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
