// The offer choice after a merge over a tier of 20 gifts with 6 filters each, none eligible: each gift fails on
// its last filter, so every label is computed. Target: under 20 µs median.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/log.h"
#include "store/catalogue/store_ref.h"
#include "store/gifts/gift_manager.h"
#include "store/purchase/stores_mgr.h"
#include "support/config_fixture.h"
#include "support/running_game.h"

namespace {

using testing_support::InstallConfig;

void PopChoiceNoneEligible(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  testing_support::RunningGame game({.passedLevel = 30});
  constexpr const char* kLabels[] = {"Pass_Level",          "Daily_Pass_Level", "Revive_Count",
                                     "Money_Remaining_Count", "Used_Hint_Prop_Count", "Interstitial_Play_Count"};
  std::string filters, gifts, ids, stores;
  for (int f = 0; f < 6; ++f)
    filters += std::to_string(f + 1) + ",F" + std::to_string(f) + "," + kLabels[f] + ",Int32," +
               (f == 5 ? "Greater,1000000" : "Greater,-1") + "\n";
  for (int g = 1; g <= 20; ++g) {
    stores += std::to_string(900 + g) + ",bench." + std::to_string(g) + ",,0,1.99\n";
    gifts += std::to_string(g) + ",," + std::to_string(900 + g) +
             ",1,GiftDialog,,-1,,All,2,-1,-1,24,0,0:30,Bench,0:100,0,\n";
    ids += (g > 1 ? "|" : "") + std::to_string(g);
  }
  InstallConfig<store::StoresConfig>(stores);
  InstallConfig<store::GiftConfig>(gifts);
  InstallConfig<store::GiftStallsConfig>("1,1," + ids + ",,,\n");
  InstallConfig<store::GiftPopConditionFilterConfig>(filters);
  InstallConfig<store::GiftPopConditionGroupConfig>("1,F0|F1|F2|F3|F4|F5,,All\n");
  store::StoresMgr::Catalogue().Init();
  store::GiftManager& manager = store::GiftManager::Instance();
  manager.Init();
  manager.SetCurrentStall(1);
  for (auto _ : state)
    benchmark::DoNotOptimize(manager.GetPopGift(store::GiftTriggerPosition::UsingPropAfterInGameScene));
  state.counters["candidates"] =
      static_cast<double>(manager.GetGiftConfigs(store::GiftTriggerPosition::UsingPropAfterInGameScene).size());
}
BENCHMARK(PopChoiceNoneEligible)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
