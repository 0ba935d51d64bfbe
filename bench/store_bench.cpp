// The catalogue joined from the shipped store tables. Target: under 50 µs median.
// A hint pack delivered: bookkeeping, grants, analytics and the delivered-order list, stored together, with a
// thousand orders delivered before it. Target: under 2 ms median.
// The store pop-up opened with two home gift offers listed: built, first refresh and layout, one frame. Target:
// under 8 ms median.
#include <benchmark/benchmark.h>

#include "data/db.h"
#include "data/records/gift_stalls.h"
#include "engine/log.h"
#include "shell/ports/home_screen_port.h"
#include "store/catalogue/store_ref.h"
#include "store/gifts/gift_manager.h"
#include "store/purchase/iap_manager.h"
#include "store/screens/store_dialog.h"
#include "store/purchase/stores_mgr.h"
#include "support/running_game.h"

namespace {

void CatalogueJoin(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  testing_support::RunningGame game({.passedLevel = 4});
  store::StoreRef ref;
  for (auto _ : state) {
    ref.Init();
    benchmark::DoNotOptimize(ref[6]);
  }
  state.counters["entries"] = static_cast<double>(ref.DictionaryStoreInfos().size());
}
BENCHMARK(CatalogueJoin)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void HintPackDelivery(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  testing_support::RunningGame game({.passedLevel = 4});
  std::vector<std::string> earlier;
  for (int i = 0; i < 1000; ++i) earlier.push_back("GPA.earlier-" + std::to_string(i));
  data::DB::GiftStalls().DeliveredTransactionIds().Set(earlier);
  store::StoresMgr& stores = store::StoresMgr::Instance();
  int order = 0;
  for (auto _ : state) stores.BuyCallBack(true, "trovix.hint.1", "GPA.bench-" + std::to_string(++order), "", true);
  state.counters["delivered"] = static_cast<double>(data::DB::GiftStalls().DeliveredTransactionIds().Count());
}
BENCHMARK(HintPackDelivery)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void StorePopupOpen(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  testing_support::RunningGame game({.passedLevel = 8});
  game.RunUntil([] { return store::IAPManager::Instance().IsInitialized(); });
  store::GiftManager& gifts = store::GiftManager::Instance();
  for (const int id : {1, 2}) gifts.AddGiftToMainScene(*gifts.GetGiftConfig(id));
  std::size_t items = 0;
  for (auto _ : state) {
    engine::Service<shell::HomeScreenPort>().OpenStoreDialog("NoGold", "Home", true);
    store::StoreDialog* dialog = store::StoreDialog::LivePopup();
    game.Frames(1);
    dialog->ForceRefreshItemListUI();
    state.PauseTiming();
    items = dialog->Items().size();
    dialog->Close();
    game.Frames(1);
    state.ResumeTiming();
  }
  state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(StorePopupOpen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
