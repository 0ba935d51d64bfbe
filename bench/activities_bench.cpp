// With the shipped data: a whole star-league season's catch-up of the 29 opponents in one advance, and a whole
// medal season's timed growth of the ranking's opponents. Target: each under 2 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "activities/install.h"
#include "activities/star_league/star_activity_manager.h"
#include "activities/winning_streak/winner_streak_rank_manager.h"
#include "data/db.h"
#include "data/records/star_activity.h"
#include "data/records/user.h"
#include "data/records/winning_streak_rank.h"
#include "engine/log.h"
#include "foundation/time/time_utils.h"
#include "support/config_fixture.h"
#include "support/headless_engine.h"

namespace {

using data::DB;
using foundation::DateTime;

struct Game {
  Game() {
    engine::Log::SetConsoleEnabled(false);
    game->SetDeviceClock(clock);
    activities::Install();
    testing_support::LoadShippedConfig();
    DB::User().SetMaxPassedLevel(100);
  }
  void SetLocal(DateTime local) { clock->Set(foundation::TimeUtils::TotalSeconds(local.ToUniversalTime()) * 1000); }

  std::shared_ptr<engine::ManualDeviceClock> clock = std::make_shared<engine::ManualDeviceClock>();
  testing_support::HeadlessEngine game;
};

void StarLeagueSeasonCatchUp(benchmark::State& state) {
  Game game;
  auto& league = activities::StarActivityManager::Instance();
  // Just after the end of the first season: every tick of its running time is due.
  game.SetLocal(DateTime(2024, 1, 1, 0, 0, 0, foundation::DateTimeKind::Local).AddSeconds(601199));
  league.RefreshActivity(false);
  league.UpdateRankConfig();
  for (auto _ : state) {
    state.PauseTiming();
    DB::StarActivity().Players().Clear();
    DB::StarActivity().SetIsGetServerData(false);
    DB::StarActivity().SetAddPointTime(-1);
    state.ResumeTiming();
    league.ChangePlayerInfo();
  }
  state.counters["ticks"] = DB::StarActivity().AddPointTime();
  state.counters["opponents"] = DB::StarActivity().Players().Count();
}
BENCHMARK(StarLeagueSeasonCatchUp)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void MedalSeasonTimedGrowth(benchmark::State& state) {
  Game game;
  auto& ranking = activities::WinnerStreakRankManager::Instance();
  const DateTime monday(2024, 3, 4, 0, 0, 1, foundation::DateTimeKind::Local);
  game.SetLocal(monday);
  ranking.UpdateActivityState(false, 100);
  ranking.Activate();
  const data::WinningStreakRankingData start = DB::WinningStreakRank().WinningStreakRankingData();
  game.SetLocal(monday.AddSeconds(259200));
  for (auto _ : state) {
    state.PauseTiming();
    auto& data = DB::WinningStreakRank().WinningStreakRankingData();
    data = start;
    state.ResumeTiming();
    ranking.AIFixedGrowth(data);
  }
  state.counters["opponents"] = static_cast<double>(start.AIsMedals.size());
}
BENCHMARK(MedalSeasonTimedGrowth)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
