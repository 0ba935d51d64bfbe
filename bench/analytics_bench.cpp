// A "Level_Start" of about thirty properties: built, sent to the analytics stand-in and written as its line of
// analytics.jsonl. Target: under 50 µs median.
// A rewarded-video impression as the ad plug-in reports it: read, counted and sent as its seven reports and
// journal lines. Target: under 400 µs median.
#include <benchmark/benchmark.h>

#include "engine/log.h"
#include "platform/ads/ad_manager.h"
#include "platform/ads/ad_messages.h"
#include "platform/analytics/log_event.h"
#include "platform/install.h"
#include "support/headless_engine.h"

namespace {

void LevelStartEvent(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  testing_support::HeadlessEngine game;
  platform::Install();
  auto& log = platform::LogEvent::I();
  for (auto _ : state) {
    log.Track("Level_Start").LevelSceneId().CommonAttr(false).OriginalLevelId();
    log.Add("LevelType", "New").LevelGameType();
    log.Add("WinStreak", 3).ResourceVersion().Add("MainSceneSkinName", "").Add("VictoryBoosterStage", 2);
    log.DifficultyLevelAndId().NowMoneyAndPropCount().GetUserLabelInfo();
    for (int i = 0; i < 8; ++i) log.Add("Extra" + std::to_string(i), 0.25f * static_cast<float>(i));
    log.Send(false);
  }
  state.counters["properties"] = static_cast<double>(log.PendingProperties().size());
}
BENCHMARK(LevelStartEvent)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void RewardedImpression(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  testing_support::HeadlessEngine game;
  platform::Install();
  const std::string text = platform::ToJson(
      platform::AdImpressionData{"Rewarded_Video", "Ironsource", "unit", 0.001f, "exact", "AdRevive", "USD"});
  for (auto _ : state) platform::AdManager::OnRewardedImpression(text);
}
BENCHMARK(RewardedImpression)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
