// The team lists of the local game service with 100 to 20,000 teams, a third of them full (30 members), the rest
// of one founder each (as a flood of fresh guests leaves them). Target: the time of each list stays flat as the
// teams grow.
//   GetTeams: the list with room first. The searches: GetTeamsSearchingInVain, a part of two characters that is in
//   no team; ...InVainLong, one of nine whose trigrams are in every team; ...FindingSome, a part in one team of each
//   hundred; ...FindingTheNewest, the name of the team founded last. CreateTeam: a founding, which keeps the names'
//   index as well.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "server/accounts.h"
#include "server/database.h"
#include "server/saves.h"
#include "server/teams.h"
#include "support/headless_engine.h"

namespace {

using server::Database;
using server::Teams;

constexpr int kTeamSize = 30;

struct League {
  testing_support::TempDir dir;
  std::unique_ptr<Database> database = std::make_unique<Database>(dir.Path() / "service.db");
  server::Accounts accounts{*database};
  server::RequestLimits limits;
  server::Saves saves{*database, limits};
  Teams teams{*database, {kTeamSize}};
  std::string member;  // a member of the last full team

  explicit League(int count) {
    server::Transaction fill(*database);
    int users = 0;
    const auto user = [&] {
      const std::string id = "user" + std::to_string(users++);
      fill.Run("INSERT INTO users (id, provider, identity) VALUES (?, 'guest', ?)", {id, id});
      return id;
    };
    for (int t = 0; t < count; ++t) {
      const std::string id = "team" + std::to_string(t);
      const std::string name =
          t == count - 1 ? "Newest Sorters" : (t % 100 == 0 ? "Sorters " : "Flood ") + std::to_string(t);
      fill.Run(
          "INSERT INTO teams (id, name, badge, description, type, required_level, created) VALUES"
          " (?, ?, 'team-icon-1', '', 'Open', 0, ?)",
          {id, name, int64_t{t}});
      const int members = t % 3 == 0 ? kTeamSize : 1;
      for (int m = 0; m < members; ++m) {
        member = user();
        fill.Run("INSERT INTO team_members (user_id, team_id, is_leader, helps, joined) VALUES (?, ?, ?, 0, 0)",
                 {member, id, int64_t{m == 0}});
      }
    }
    fill.Commit();
  }
};

void Lists(benchmark::State& state, const std::string& name) {
  League league(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(league.teams.GetTeams(league.member, name));
  state.counters["teams"] = static_cast<double>(state.range(0));
}

void BM_GetTeams(benchmark::State& state) { Lists(state, ""); }
void BM_GetTeamsSearchingInVain(benchmark::State& state) { Lists(state, "zq"); }
void BM_GetTeamsSearchingInVainLong(benchmark::State& state) { Lists(state, "Flood 1zq"); }
void BM_GetTeamsFindingSome(benchmark::State& state) { Lists(state, "sorters"); }
void BM_GetTeamsFindingTheNewest(benchmark::State& state) { Lists(state, "newest"); }

void BM_CreateTeam(benchmark::State& state) {
  League league(static_cast<int>(state.range(0)));
  int founders = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string founder = "founder" + std::to_string(founders++);
    {
      server::Transaction add(*league.database);
      add.Run("INSERT INTO users (id, provider, identity) VALUES (?, 'guest', ?)", {founder, founder});
      add.Commit();
    }
    state.ResumeTiming();
    benchmark::DoNotOptimize(
        league.teams.CreateTeam(founder, {"Bench Team " + founder, "team-icon-1", "", "Open", 0}, 0));
  }
}

void BM_GetMyTeam(benchmark::State& state) {
  League league(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(league.teams.GetMyTeam(league.member));
}

void TeamCounts(benchmark::internal::Benchmark* bench) {
  for (const int teams : {100, 1'000, 5'000, 20'000}) bench->Arg(teams);
  bench->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_GetTeams)->Apply(TeamCounts);
BENCHMARK(BM_GetTeamsSearchingInVain)->Apply(TeamCounts);
BENCHMARK(BM_GetTeamsSearchingInVainLong)->Apply(TeamCounts);
BENCHMARK(BM_GetTeamsFindingSome)->Apply(TeamCounts);
BENCHMARK(BM_GetTeamsFindingTheNewest)->Apply(TeamCounts);
BENCHMARK(BM_CreateTeam)->Apply(TeamCounts);
BENCHMARK(BM_GetMyTeam)->Apply(TeamCounts);

}  // namespace
